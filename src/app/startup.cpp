/*
 * Runs the document's start-up in a fixed order: PriSpusteni first, which can end the program;
 * then a recovery copy if the user takes one, otherwise the command-line project file or a new
 * project; last, the price-list setting gets its trailing ";". Recovery is offered before anything
 * is opened, so a copy the user takes replaces the command-line file.
 */
#include "app/startup.h"

#include "app/command_line.h"
#include "document/belvo_doc.h"
#include "document/recovery_copy.h"
#include "platform/report_failure.h"
#include "platform/ui.h"
#include "settings/settings_keys.h"

namespace belvo {

std::optional<int> SpustDokument(CBelvoDoc& doc, const DesktopCommandLine& line, SettingsStore& settings,
                                 RecoveryCopy* recovery)
{
    if (!doc.PriSpusteni()) return kExitStartRefused;
    if (recovery != nullptr && NabidniObnovu(doc, *recovery)) {
        // The recovered project is the document's.
    } else if (line.projectFile) {
        if (!doc.OnOpenDocument(*line.projectFile)) return kExitStartRefused;
    } else {
        doc.OnNewDocument();
    }
    // Reached only when start-up was not refused, because the early returns skip this settings
    // repair.
    UkonciSeznamCeniku(settings);
    return std::nullopt;
}

std::string RecoveryQuestion(const RecoveryFile& copy)
{
    std::string project = "\"" + copy.header.title + "\"";
    if (!copy.header.path.empty()) project += " (" + copy.header.path + ")";
    return "Belvo nebylo minule řádně ukončeno. Zůstala kopie projektu " + project + " z " + copy.header.time +
           ".\n\nObnovit projekt z této kopie? (Ne: kopie se smaže.)";
}

bool NabidniObnovu(CBelvoDoc& doc, RecoveryCopy& recovery)
{
    Ui& ui = doc.GetUi();
    for (const RecoveryFile& listed : recovery.LeftBehind()) {
        if (ui.Message(RecoveryQuestion(listed), kRecoveryCaption, MessageIcon::Question, MessageButtons::YesNo) !=
            Answer::Yes) {
            recovery.Discard(listed);
            continue;
        }
        RecoveryFile copy;
        try {
            // The listed copy is read in full only after the user says yes. If reading fails, the
            // failure is reported, the copy is deleted and the next copy is offered.
            copy = ReadRecoveryFile(listed.file);
        } catch (const std::exception& failure) {
            ReportOwnMessage(ui, failure);
            recovery.Discard(listed);
            continue;
        }
        if (!doc.ObnovZKopie(copy)) {
            recovery.Discard(listed);
            continue;
        }
        // The project is safe in this run's copy before the old one goes.
        recovery.Update(doc);
        recovery.Discard(listed);
        return true;
    }
    return false;
}

void UkonciSeznamCeniku(SettingsStore& settings)
{
    // A missing key reads as ";", which already ends with ";", so nothing is written. A value of
    // "CZ-Kč" is written back as "CZ-Kč;".
    std::string ceniky = ReadText(settings, keys::Ceniky, ";");
    if (ceniky.ends_with(';')) return;
    ceniky += ';';
    WriteText(settings, keys::Ceniky, ceniky);
}

}  // namespace belvo
