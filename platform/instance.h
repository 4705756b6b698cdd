// One running copy of the program: a lock keyed by the window title, and a
// local socket on which a second start asks the first to raise its window.
#pragma once

#include <string>

class Cls_Single_Instance
{
public:
    explicit Cls_Single_Instance(const std::string& key);
    ~Cls_Single_Instance();
    Cls_Single_Instance(const Cls_Single_Instance&) = delete;
    Cls_Single_Instance& operator=(const Cls_Single_Instance&) = delete;

    // True when this process holds the lock (and listens for raise requests), and also when no lock
    // file could be opened or locked at all: the program then runs rather than refusing to start.
    // The holder removes the lock file when it ends; one left by a process that died blocks no start.
    bool Is_First() const { return first; }
    // From a second start: asks the first instance to raise its window. False when the request
    // could not be sent (the first listens for none).
    bool Ask_First_To_Raise() const;
    // In the first instance, once per frame: true when a raise request has arrived since the last call.
    bool Poll_Raise_Request();

private:
    std::string socket_name; // in the abstract namespace: it vanishes with the process
    bool first = false;
    std::string lock_path;
    int lock_fd = -1; // open while this process holds the lock
    int listen_fd = -1;
};
