// RecoveryPlace in the user's data folder of the program (QStandardPaths::AppDataLocation, in
// its subfolder "obnova"). Each run holds a lock file named after its session there while it
// lives; a run that crashed left its lock behind with a process that no longer exists, which
// QLockFile recognises.
#pragma once

#include <memory>

#include <QLockFile>
#include <QString>

#include "platform/recovery_place.h"

namespace belvo {

class QtRecoveryPlace : public RecoveryPlace {
public:
    // `folder`: the folder of the copies; empty: the program's data folder.
    explicit QtRecoveryPlace(const QString& folder = {});
    ~QtRecoveryPlace() override;

    std::string Folder() override;
    std::string Session() override;
    bool IsAlive(const std::string& session) override;

private:
    QString LockFile(const QString& session) const;

    QString m_folder;  // empty when it could not be made
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace belvo
