#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const size_t readable_prefix_length = 32;
// Each ending holder that removes its lock file between our opening and our locking costs a try.
const int LOCK_ATTEMPTS = 8;

// A file-name-safe form of the key: its letters and digits (other runs become '_'), cut short,
// then a hash of the whole key so that keys differing only in dropped characters stay apart.
std::string Key_File_Name(const std::string& key)
{
    std::string readable;
    for (unsigned char c : key) {
        if (readable.size() >= readable_prefix_length) break;
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            readable.push_back(char(c));
        else if (!readable.empty() && readable.back() != '_')
            readable.push_back('_');
    }
    while (!readable.empty() && readable.back() == '_') readable.pop_back();

    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    snprintf(hex, sizeof hex, "%016llx", (unsigned long long)hash);
    return "ashfern-" + std::to_string(getuid()) + "-" + readable + "-" + hex;
}

std::string Environment_Or(const char* name, const char* fallback)
{
    const char* value = getenv(name);
    return value && value[0] ? value : fallback;
}

// Opens (making it) the lock file in the user's runtime folder (private and cleared at log-out), else
// in the temp folder; path gets the file's path.
int Open_Lock_File(const std::string& file_name, std::string* path)
{
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0]) {
        *path = std::string(runtime) + "/" + file_name + ".lock";
        int fd = open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
    }
    *path = Environment_Or("TMPDIR", "/tmp") + "/" + file_name + ".lock";
    return open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// False when the open file is no longer the one at the path: the holder before removed it as it ended.
bool Still_At_Path(int fd, const std::string& path)
{
    struct stat opened, named;
    return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

socklen_t Fill_Address(const std::string& name, sockaddr_un* address)
{
    memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    size_t length = std::min(name.size(), sizeof address->sun_path);
    memcpy(address->sun_path, name.data(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + length);
}

} // namespace

Cls_Single_Instance::Cls_Single_Instance(const std::string& key)
{
    std::string file_name = Key_File_Name(key);
    socket_name = std::string(1, '\0') + file_name;

    for (int attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
        lock_fd = Open_Lock_File(file_name, &lock_path);
        if (lock_fd < 0) break;
        int result;
        do result = flock(lock_fd, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
        if (result != 0 && errno == EWOULDBLOCK) {
            close(lock_fd);
            lock_fd = -1;
            return;
        }
        if (result == 0 && Still_At_Path(lock_fd, lock_path)) break;
        close(lock_fd);
        lock_fd = -1;
    }
    first = true;

    listen_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listen_fd < 0) return;
    sockaddr_un address;
    socklen_t length = Fill_Address(socket_name, &address);
    if (bind(listen_fd, (const sockaddr*)&address, length) != 0 || listen(listen_fd, 8) != 0) {
        close(listen_fd);
        listen_fd = -1;
    }
}

Cls_Single_Instance::~Cls_Single_Instance()
{
    if (listen_fd >= 0) close(listen_fd);
    if (lock_fd >= 0) {
        // Removed while still locked: a start that opened the file meanwhile finds it gone once it
        // has the lock, and makes a new one.
        unlink(lock_path.c_str());
        close(lock_fd);
    }
}

bool Cls_Single_Instance::Ask_First_To_Raise() const
{
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address;
    socklen_t length = Fill_Address(socket_name, &address);
    const char raise = 'R';
    const bool sent = connect(fd, (const sockaddr*)&address, length) == 0 && send(fd, &raise, 1, MSG_NOSIGNAL) == 1;
    close(fd);
    return sent;
}

bool Cls_Single_Instance::Poll_Raise_Request()
{
    if (listen_fd < 0) return false;
    bool arrived = false;
    for (;;) {
        int fd = accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            break;
        }
        arrived = true;
        close(fd);
    }
    return arrived;
}
