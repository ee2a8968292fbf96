// Where the desktop program keeps the recovery copies of modified projects (the user's data
// folder of the program), and which runs of the program are alive: a run's copy is offered back
// only once the run that wrote it has ended without removing it, that is, after a crash.
#pragma once

#include <string>

namespace belvo {

class RecoveryPlace {
public:
    virtual ~RecoveryPlace() = default;
    // The folder of the copies (UTF-8), made when missing; empty when there is none to be had.
    virtual std::string Folder() = 0;
    // This run's name, unique among the runs alive at once; its copy is named after it. Letters,
    // digits and "-" only.
    virtual std::string Session() = 0;
    // Whether the run named `session` is alive (this run included).
    virtual bool IsAlive(const std::string& session) = 0;
};

}  // namespace belvo
