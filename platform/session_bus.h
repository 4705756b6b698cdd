// The session message bus that libraries of the desktop (SDL's video start among them) connect to.
#pragma once

#include <string>

// The address to give DBUS_SESSION_BUS_ADDRESS so that the D-Bus library never launches a bus of
// its own; empty when it needs none. address and runtime_folder are the environment's
// DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR (null when unset).
// With an address set, or with the user's bus socket ("bus" in the runtime folder) in place, the
// library connects to that bus itself: nothing is needed. Otherwise the library would launch a bus
// (which can wait for minutes, or for ever, where no bus can start), and the answer names the
// user's bus socket instead ("/run/user/<uid>/bus" without a runtime folder): a connection to it
// fails at once where no bus runs, and reaches the bus where one runs there.
std::string Session_Bus_Address_To_Set(const char* address, const char* runtime_folder);

// Sets DBUS_SESSION_BUS_ADDRESS as Session_Bus_Address_To_Set says, if it says anything. It changes
// the environment: call it before the program starts a thread.
void Avoid_Session_Bus_Launch();
