/*
 * Derives the program's folders from the path of its start-up program and builds the main window's
 * caption; the folder functions only compute paths and neither check nor create anything on disk.
 */
#include "shell/session.h"

#include "platform/text/literal.h"

namespace quvel::shell {

// Drops the file name, then its folder: /srv/app/DCODE/quvel gives /srv/app, while a bare "quvel"
// gives an empty root and so relative folders.
std::filesystem::path rootOf(const std::filesystem::path& startupProgram) {
    return startupProgram.parent_path().parent_path();
}

void setFolders(Session& session, const std::filesystem::path& root) {
    session.droot = root;
    session.dcode = root / "DCODE";
    session.dform = root / "DFORM";
    session.drepo = root / "DREPORT";
    session.ddata1 = root / "DDATA1";
    session.dresource = root / "DRESOURCE";
    session.dcode_tscd = root / "DCODE_tscd";
    session.dform_tscd = root / "DFORM_tscd";
    session.drepo_tscd = root / "DREPORT_tscd";
    session.dcode_luong = root / "DCODE_luong";
    session.dform_luong = root / "DFORM_luong";
    session.drepo_luong = root / "DREPORT_luong";
    session.dcode_giavon = root / "DCODE_giavon";
    session.dform_giavon = root / "DFORM_giavon";
    session.drepo_giavon = root / "DREPORT_giavon";
    session.dcode_inhd = root / "DCODE_inhd";
    session.dform_inhd = root / "DFORM_inhd";
    session.drepo_inhd = root / "DREPORT_inhd";
}

std::string mainCaption(const Session& session) {
    // Converted to TCVN3 to match m_tenct, as the caption joins their bytes unchanged.
    static const std::string kMonthLabel = text::tcvn3("- Th¸ng ®ang lµm viÖc:");
    return session.m_tenct + kMonthLabel + session._th + "/" + session._nm;
}

}  // namespace quvel::shell
