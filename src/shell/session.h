// The shared variables of a running program: the folders under the program root, the company's
// particulars, the scrambled passwords, the working month and closing day, the browse styling
// and the busy flag. Start-up fills one Session and every function works with that one; only
// the month roll (_th, _nm), the settings form (the four company texts) and the command runners
// (m_dachay1cn) change it afterwards. Texts keep their stored bytes: m_tenct and _ctieudemain
// are TCVN3, the company texts VNI.
#pragma once

#include <filesystem>
#include <string>

namespace quvel::shell {

// The main window's size in text rows and columns, which the browse windows are measured in.
struct ScreenCells {
    int rows = 0;
    int columns = 0;
};

// Where a browse window lies, in rows and columns of the main window.
struct BrowseWindow {
    int fromRow = 0;
    int fromColumn = 0;
    int toRow = 0;
    int toColumn = 0;
    std::string font;
    int fontSize = 0;
};

struct Session {
    // Folders: the root holds the folder of the start-up program; the others are fixed names
    // beneath it.
    std::filesystem::path droot, dcode, dform, drepo, ddata1, dresource;
    std::filesystem::path dcode_tscd, dform_tscd, drepo_tscd;
    std::filesystem::path dcode_luong, dform_luong, drepo_luong;
    std::filesystem::path dcode_giavon, dform_giavon, drepo_giavon;
    std::filesystem::path dcode_inhd, dform_inhd, drepo_inhd;

    std::string m_tenct;  // the program title
    std::string m_tencongty, m_diachi, m_masothue, m_dienthoai;
    std::string m_matkhau, m_matkhau2;  // stored (hashed) forms
    std::string _th;                    // working month, "05"
    std::string _nm;                    // working year, "2007"
    int m_ngaykhoaso = 0;

    std::string m_browsecolor;
    std::string m_font;
    int m_fntsize = 0;
    BrowseWindow m_winbrw0, m_winbrw;
    bool m_dachay1cn = false;  // a function is running

    std::string _ctieudemain;  // the launch screen's first caption
};

// The root of a start-up program at <root>/DCODE/quvel: the folder that holds its folder.
std::filesystem::path rootOf(const std::filesystem::path& startupProgram);
// Fills the folder variables for the root `root`.
void setFolders(Session& session, const std::filesystem::path& root);

// The main window's caption: m_tenct + "- Tháng đang làm việc:" + _th + "/" + _nm (TCVN3).
std::string mainCaption(const Session& session);

}  // namespace quvel::shell
