#include "platform/session_bus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const BUS_SOCKET = "bus";

bool Is_Set(const char* value)
{
    return value && *value;
}

// The D-Bus library takes the socket as the user's bus only when it is a socket the user owns.
bool Is_Users_Bus_Socket(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

// The bytes a value in a D-Bus address holds as they are: ASCII letters and digits and "-_/.\*".
bool Stays_Unescaped(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 && strchr("-_/.\\*", c));
}

// A value in a D-Bus address: every other byte is written %XX.
std::string Escaped_Address_Value(const std::string& value)
{
    std::string escaped;
    for (unsigned char c : value) {
        if (Stays_Unescaped(c)) {
            escaped.push_back(char(c));
        } else {
            char code[4];
            snprintf(code, sizeof code, "%%%02X", unsigned(c));
            escaped += code;
        }
    }
    return escaped;
}

} // namespace

std::string Session_Bus_Address_To_Set(const char* address, const char* runtime_folder)
{
    if (Is_Set(address)) return "";
    std::string socket;
    if (Is_Set(runtime_folder)) {
        socket = std::string(runtime_folder) + "/" + BUS_SOCKET;
        if (Is_Users_Bus_Socket(socket)) return "";
    } else {
        socket = "/run/user/" + std::to_string(getuid()) + "/" + BUS_SOCKET;
    }
    return "unix:path=" + Escaped_Address_Value(socket);
}

void Avoid_Session_Bus_Launch()
{
    const std::string address =
        Session_Bus_Address_To_Set(getenv("DBUS_SESSION_BUS_ADDRESS"), getenv("XDG_RUNTIME_DIR"));
    if (!address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}
