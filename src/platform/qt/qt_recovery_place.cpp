#include "platform/qt/qt_recovery_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace belvo {

namespace {
constexpr int kSessionAttempts = 10;
}  // namespace

QtRecoveryPlace::QtRecoveryPlace(const QString& folder)
{
    QString path = folder;
    if (path.isEmpty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!data.isEmpty()) path = data + "/obnova";
    }
    if (!path.isEmpty() && QDir().mkpath(path)) m_folder = QDir(path).absolutePath();
    for (int attempt = 0; attempt < kSessionAttempts && !m_folder.isEmpty() && !m_lock; ++attempt) {
        const QString session = QStringLiteral("%1-%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        auto lock = std::make_unique<QLockFile>(LockFile(session));
        // The lock lives as long as the run: only a process that no longer exists makes it stale.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_session = session;
            m_lock = std::move(lock);
        }
    }
    // Without a lock of its own the run keeps no copies.
    if (!m_lock) {
        m_folder.clear();
        return;
    }
    // The locks crashed runs left behind go (whether their copies are offered is decided by
    // IsAlive, which finds no lock then and so no living run).
    const QStringList locks = QDir(m_folder).entryList({QStringLiteral("*.lock")}, QDir::Files);
    for (const QString& name : locks) {
        const QString session = name.chopped(5);
        if (session != m_session) IsAlive(session.toStdString());
    }
}

QtRecoveryPlace::~QtRecoveryPlace() = default;

std::string QtRecoveryPlace::Folder() { return m_folder.toStdString(); }

std::string QtRecoveryPlace::Session() { return m_session.toStdString(); }

bool QtRecoveryPlace::IsAlive(const std::string& session)
{
    const QString name = QString::fromStdString(session);
    if (name == m_session) return true;
    if (m_folder.isEmpty()) return true;
    QLockFile lock(LockFile(name));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    // Held by a living run, or not to be judged (no permission): not ours to offer either way.
    return true;
}

QString QtRecoveryPlace::LockFile(const QString& session) const { return m_folder + "/" + session + ".lock"; }

}  // namespace belvo
