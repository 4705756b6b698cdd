/*
 * Maps program folders and data-file names onto POSIX paths, and writes files so a reader never
 * sees half-written content. The folder getters read an environment variable, fall back to a
 * folder under $HOME, and create that folder. Resolve_Path walks a name part by part under the
 * asset root, matching each part case-insensitively when the exact path is missing. Writes resolve
 * symbolic links first, so a link keeps pointing at the replaced file. The temporary-name pattern
 * made by Write_File_Atomically is the one Remove_Stale_Temporary_Files matches, and the asset
 * root is one lazily built string shared by Set_Asset_Root, Asset_Root and Resolve_Path.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// stat follows symbolic links, so a dangling link counts as missing.
bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A variable that is set but empty gives the same empty result as an unset one, so callers treat
// both as missing.
std::string Non_Empty_Environment(const char* name)
{
    const char* value = getenv(name);
    return value ? std::string(value) : std::string();
}

std::string Working_Folder()
{
    char buffer[4096];
    // When getcwd fails, for example on a path longer than the buffer, "." still gives callers a
    // usable relative folder.
    if (getcwd(buffer, sizeof buffer)) return buffer;
    return ".";
}

// A lone "/" is kept: "///" becomes "/", and "a/b//" becomes "a/b".
std::string Without_Trailing_Slashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "a/b" gives "a", "/a" gives "/", and "a" gives "."; a trailing slash is not stripped, so "a/"
// gives "a".
std::string Parent_Folder(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Like mkdir -p. Returns why the folder itself could not be made (0 when it was, or existed).
int Create_Folder_Chain(const std::string& path, mode_t mode)
{
    // Each prefix that ends at a slash is tried in turn, and failures are ignored. The search
    // starts at 1 so a leading "/" is never an empty mkdir. For "/x/y/z" this makes "/x" and
    // "/x/y" before the final call.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), mode);
    // errno is read only after the final mkdir fails, so failures of the prefixes never reach the
    // result.
    return mkdir(path.c_str(), mode) == 0 || errno == EEXIST ? 0 : errno;
}

// $name when set, else ~/<fallback>; made private to the user, since the fallback folders may not
// exist yet on a fresh account. The working folder when neither can be named.
std::string Xdg_Folder(const char* name, const char* fallback)
{
    std::string folder = Non_Empty_Environment(name);
    if (folder.empty()) {
        std::string home = Non_Empty_Environment("HOME");
        if (!home.empty()) folder = Without_Trailing_Slashes(home) + "/" + fallback;
    }
    // Reached only when both the variable and HOME are unset or empty.
    if (folder.empty()) return Working_Folder();
    folder = Without_Trailing_Slashes(folder);
    // The result of creating is ignored, so the path is returned whether or not it could be made.
    Create_Folder_Chain(folder, 0700);
    return folder;
}

// Where a chain of symbolic links starting at path ends (relative links are read from the link's
// folder); path itself when it is no link, or when the chain loops.
std::string Link_Target(const std::string& path)
{
    // Bounds the walk so a loop of links ends; a chain longer than 40 hops gets the same answer as
    // a loop, the original path.
    const int max_links = 40;
    std::string current = path;
    for (int i = 0; i < max_links; ++i) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        char buffer[4096];
        ssize_t length = readlink(current.c_str(), buffer, sizeof buffer);
        // A length that fills the buffer may be cut short, so the walk stops at the current link
        // rather than follow a truncated name.
        if (length <= 0 || size_t(length) >= sizeof buffer) return current;
        std::string link(buffer, size_t(length));
        // A relative target "b" read from the link "/d/a" becomes "/d/b".
        current = link[0] == '/' ? link : Parent_Folder(current) + "/" + link;
    }
    return path;
}

// The temporary file of a write is the file's name, this mark and six random letters or digits.
const char* const TEMPORARY_MARK = ".tmp-";
const size_t TEMPORARY_RANDOM = 6;

bool Is_Temporary_Of(const std::string& entry, const std::string& name)
{
    const std::string prefix = name + TEMPORARY_MARK;
    // With name "save", the entry must be exactly "save.tmp-" plus six characters, such as
    // "save.tmp-a1B2c3". The length is checked first, so the compare never runs past the entry.
    if (entry.size() != prefix.size() + TEMPORARY_RANDOM || entry.compare(0, prefix.size(), prefix) != 0) return false;
    // The cast to unsigned char keeps isalnum defined for bytes above 127.
    for (size_t i = prefix.size(); i < entry.size(); ++i)
        if (!isalnum(static_cast<unsigned char>(entry[i]))) return false;
    return true;
}

std::string With_Slashes(const std::string& name)
{
    std::string path = name;
    // A name such as "data\maps\a.txt" becomes "data/maps/a.txt".
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// The entry of the folder that matches the name: the exact one when it exists, else the first
// case-insensitive match in sorted order; empty when none matches.
std::string Find_Entry_Ignoring_Case(const std::string& folder, const std::string& name)
{
    // "." and ".." are passed through without a scan, and an exact match avoids reading the folder
    // at all.
    if (name == "." || name == ".." || Exists(folder + "/" + name)) return name;
    std::string found;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
        // Keeps the bytewise smallest match, so the choice does not depend on readdir order:
        // "Data" wins over "data" because 'D' sorts before 'd'.
        if (found.empty() || found.compare(entry->d_name) > 0) found = entry->d_name;
    }
    closedir(dir);
    return found;
}

std::string Default_Asset_Root()
{
    char buffer[4096];
    // /proc/self/exe names the running executable on Linux. readlink writes no terminator, so the
    // returned length bounds the string.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0) {
        std::string folder = Parent_Folder(std::string(buffer, size_t(length)));
        const std::string data = Find_Entry_Ignoring_Case(folder, "data");
        // The executable's folder is used only when a "data" entry, in any letter case, is a
        // folder there.
        if (!data.empty() && Is_Folder(folder + "/" + data)) return folder;
    }
    return Working_Folder();
}

std::string& Asset_Root_Storage()
{
    // Built on first use, so the executable lookup runs once; Set_Asset_Root overwrites this same
    // string.
    static std::string root = Default_Asset_Root();
    return root;
}

bool Write_All(int fd, const std::string& content)
{
    size_t written = 0;
    while (written < content.size()) {
        ssize_t count = write(fd, content.data() + written, content.size() - written);
        // An interrupted write is retried. A zero count or any other error stops the loop and
        // leaves the content partly written.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += size_t(count);
    }
    return true;
}

void Sync_Folder(const std::string& folder)
{
    // Syncing the folder makes a rename inside it durable. A folder that cannot be opened is
    // skipped silently.
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

std::string App_Data_Folder()
{
    std::string folder = Non_Empty_Environment("APPDATA");
    // APPDATA takes priority over the XDG variables and is used as given, without being created.
    if (!folder.empty()) return Without_Trailing_Slashes(folder);
    return Xdg_Folder("XDG_DATA_HOME", ".local/share");
}

std::string State_Folder()
{
    return Xdg_Folder("XDG_STATE_HOME", ".local/state");
}

std::string Cache_Folder()
{
    return Xdg_Folder("XDG_CACHE_HOME", ".cache");
}

void Set_Asset_Root(const std::string& folder)
{
    Asset_Root_Storage() = Without_Trailing_Slashes(folder);
}

const std::string& Asset_Root()
{
    return Asset_Root_Storage();
}

std::string Resolve_Path(const std::string& name)
{
    std::string path = With_Slashes(name);
    // Absolute names skip the asset root and the case matching.
    if (!path.empty() && path[0] == '/') return path;

    std::string exact = Asset_Root() + "/" + path;
    // Tried first, so the common exact case costs one stat.
    if (Exists(exact)) return exact;

    std::string resolved = Asset_Root();
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        // Empty parts, from "a//b" or a trailing slash, are skipped.
        if (part.empty()) continue;
        std::string entry = Find_Entry_Ignoring_Case(resolved, part);
        // When any part has no match, the walk is dropped: with only "data" present,
        // "data/New/x.txt" resolves to "<root>/data/New/x.txt".
        if (entry.empty()) return exact;
        resolved += "/" + entry;
    }
    // With root "/g" and entries "data/maps/a.txt", the name "Data\Maps\A.txt" yields
    // "/g/data/maps/a.txt".
    return resolved;
}

FILE* Open_Data_File(const std::string& name, const char* mode)
{
    return fopen(Resolve_Path(name).c_str(), mode);
}

bool Create_Folder(const std::string& path)
{
    // Success is judged by whether a folder now stands at the path, which also covers one that
    // already existed.
    Create_Folder_Chain(path, 0755);
    return Is_Folder(path);
}

bool Create_File_If_New(const std::string& path, const std::string& content)
{
    // O_EXCL makes the existence check and the creation one step, so an existing file is never
    // opened.
    int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    Write_All(fd, content);
    close(fd);
    return true;
}

bool Write_File_Atomically(const std::string& path, const std::string& content)
{
    // The temporary goes beside the real file, so rename replaces that file and not the link.
    const std::string target = Link_Target(path);
    std::string temporary = target + TEMPORARY_MARK + std::string(TEMPORARY_RANDOM, 'X');
    // mkostemp replaces the six trailing X's with random characters, which gives the pattern
    // Is_Temporary_Of accepts.
    int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file with mode 0600, so fchmod widens it to 0644. fsync puts the
    // content on disk before the rename makes the name point to it.
    bool written = fchmod(fd, 0644) == 0 && Write_All(fd, content) && fsync(fd) == 0;
    // close can report a delayed write error, so a failing close also counts as failure.
    if (close(fd) != 0) written = false;
    if (!written || rename(temporary.c_str(), target.c_str()) != 0) {
        // Saved because unlink may overwrite the reason left by the failing step.
        const int reason = errno;
        unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    // Runs only after a successful rename; a failed folder sync does not change the result.
    Sync_Folder(Parent_Folder(target));
    return true;
}

void Remove_Stale_Temporary_Files(const std::string& path)
{
    const std::string target = Link_Target(path);
    const std::string folder = Parent_Folder(target);
    // When the target has no '/', npos + 1 wraps to 0 and the whole target is the name.
    const std::string name = target.substr(target.find_last_of('/') + 1);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        if (!Is_Temporary_Of(entry->d_name, name)) continue;
        const std::string temporary = folder + "/" + entry->d_name;
        struct stat info;
        // lstat with S_ISREG leaves links, folders and other odd entries with a matching name
        // alone.
        if (lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(temporary.c_str());
    }
    closedir(dir);
}

bool Read_Whole_File(const std::string& path, std::string* content)
{
    // Cleared first, so a failed open leaves the content empty.
    content->clear();
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[65536];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) content->append(buffer, count);
    // A read error returns false but keeps whatever data was read before it.
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

std::string Folder_Write_Problem(const std::string& folder)
{
    const int reason = Create_Folder_Chain(folder, 0755);
    // When the last mkdir reported success or EEXIST yet no folder is there, as when a plain file
    // has that name, the reason given is ENOTDIR.
    if (!Is_Folder(folder)) return strerror(reason != 0 ? reason : ENOTDIR);
    // A real file is created because permission bits alone do not reveal a read-only mount; the
    // file is removed at once.
    std::string probe = folder + "/.write-test-XXXXXX";
    const int fd = mkostemp(&probe[0], O_CLOEXEC);
    if (fd < 0) return strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return "";
}

std::string Create_Scratch_Folder(const std::string& prefix)
{
    // The bases are tried in this order. Unset ones are skipped, and the first base where mkdtemp
    // succeeds wins.
    for (const std::string& base :
         {Non_Empty_Environment("XDG_RUNTIME_DIR"), Non_Empty_Environment("TMPDIR"), std::string("/tmp")}) {
        if (base.empty()) continue;
        std::string folder = Without_Trailing_Slashes(base) + "/" + prefix + "-XXXXXX";
        // mkdtemp makes the folder with mode 0700 and writes the chosen name into the buffer.
        if (mkdtemp(&folder[0])) return folder;
    }
    return "";
}
