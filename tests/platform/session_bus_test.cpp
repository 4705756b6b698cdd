/*
 * Tests how the session bus address is chosen: Session_Bus_Address_To_Set takes the current
 * address and the runtime folder and returns the address to set, or an empty string when nothing
 * should change. Avoid_Session_Bus_Launch applies that choice to the process environment. A real
 * socket file is made for the cases where the bus counts as present.
 */
#include "platform/session_bus.h"

#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A socket bound at the path, as a running bus leaves it; closed again, its file stays.
void Make_Socket_File(const std::string& path)
{
    // Binding creates a socket node at the path, and closing the descriptor does not unlink it, so
    // the file stays for the test.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size, and strcpy also writes the terminating null, so the path must be
    // strictly shorter.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << strerror(errno);
    close(fd);
}

TEST(Session_Bus, TheUsersBusSocketIsNamedOnlyWhereTheLibraryWouldLaunchABus)
{
    // Each folder has its own role: a real bus socket, nothing, a regular file named bus, and a
    // parent for a folder whose name needs escaping.
    Temp_Folder with_bus, without_bus, with_plain_file, odd;
    Make_Socket_File(with_bus.Path("bus"));
    with_plain_file.Write_File("bus", "");
    // The space, colon and percent in this name show up in the expected address as %20, %3A and
    // %25.
    const std::string odd_folder = odd.Make_Folder("run time:%");
    // The fallback path is built from the real user id, so the expectation holds for whoever runs
    // the test.
    const std::string per_user = "/run/user/" + std::to_string(getuid()) + "/bus";
    struct Case
    {
        const char* what;
        const char* address;
        std::string runtime_folder;
        std::string expected;
    };
    // An empty address behaves like an unset one: case three returns nothing because the socket
    // exists, and case five gives an address because a plain file does not count as a bus.
    const Case cases[] = {
        {"an address set", "unix:path=/somewhere", without_bus.Path(), ""},
        {"the user's bus in place", nullptr, with_bus.Path(), ""},
        {"an empty address and the bus in place", "", with_bus.Path(), ""},
        {"no bus socket", nullptr, without_bus.Path(), "unix:path=" + without_bus.Path("bus")},
        {"a file that is no socket", "", with_plain_file.Path(), "unix:path=" + with_plain_file.Path("bus")},
        {"a folder name to escape", nullptr, odd_folder, "unix:path=" + odd.Path() + "/run%20time%3A%25/bus"},
        {"no runtime folder", nullptr, "", "unix:path=" + per_user},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Session_Bus_Address_To_Set(c.address, c.runtime_folder.c_str()), c.expected) << c.what;
    // A null runtime folder falls back to the per-user path, just as an empty one does.
    EXPECT_EQ(Session_Bus_Address_To_Set(nullptr, nullptr), "unix:path=" + per_user);
}

TEST(Session_Bus, AvoidingTheLaunchSetsTheAddressOnlyWhenNoneIsFound)
{
    // The guard restores both variables after the test, because the test changes the process
    // environment.
    Environment_Guard guard{{"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}};
    Temp_Folder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    Avoid_Session_Bus_Launch();
    const char* set = getenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(std::string(set ? set : "(unset)"), "unix:path=" + runtime.Path("bus"));

    // An address that is already set is left exactly as it was.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/elsewhere", 1);
    Avoid_Session_Bus_Launch();
    EXPECT_STREQ(getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/elsewhere");
}

} // namespace
