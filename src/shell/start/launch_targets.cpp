/*
 * Holds the launch screens' buttons as fixed tables and turns one entry into the command text its
 * control runs. Each table function gives a reference to a static object built on its first call,
 * and allLaunchTargets copies the entries into one list without repeats. launchCommand takes the
 * code or form folder from the Session, so the tables hold no path and serve any session.
 */
#include "shell/start/launch_targets.h"

#include "shell/command_registry.h"

namespace quvel::shell {

// Control names repeat between the screens: Command4 starts CN_phieuthu here but NL_nhapkho in
// secondScreenTargets, so a control name alone does not identify a target.
const std::vector<LaunchTarget>& mainVoucherTargets() {
    static const std::vector<LaunchTarget> targets = {
        {"Command4", "CËp nhËt phiÕu thu", "CN_phieuthu"},
        {"Command6", "CËp nhËt phiÕu chi", "CN_phieuchi"},
        {"Command7", "CËp nhËt b¸o cã ng©n hµng", "CN_baoco"},
        {"Command8", "CËp nhËt b¸o nî ng©n hµng", "CN_baono"},
        {"Command9", "CËp nhËt b¸n hµng tr¶ chËm", "CN_banthieu"},
        {"Command15", "CËp nhËt mua hµng tr¶ chËm", "CN_muathieu"},
        {"Command13", "CËp nhËt bót to¸n tæng hîp", "CN_phieukhac"},
    };
    return targets;
}

const std::vector<LaunchTarget>& mainCatalogTargets() {
    static const std::vector<LaunchTarget> targets = {
        {"Command1", "CËp nhËt danh môc tµi kho¶n", "taikhoan_danhmuc"},
        {"Command3", "CËp nhËt danh môc kh¸ch hµng", "KH_danhmuc"},
        {"Command5", "CËp nhËt danh môc nhãm hµng", "nhom_danhmuc"},
        {"Command16", "CËp nhËt danh môc bót to¸n", "buttoan_danhmuc"},
    };
    return targets;
}

const std::vector<LaunchTarget>& mainCheckTargets() {
    static const std::vector<LaunchTarget> targets = {
        {"Command10", "KiÓm l¹i sè liÖu ...", "kiemtra"},
        {"Command2", "ChØnh söa sè phiÕu c¸c lo¹i", "chinh_sophieu"},
        {"Command14", "CËp nhËt ...", "capnhat_solieu"},
        {"Command17", "Copy ...", "copy_file"},
    };
    return targets;
}

const std::vector<LaunchTarget>& mainReportTargets() {
    // The leading "1." to "9." and "a." to "d." are typed into the captions, not computed:
    // cmdReport0 shows "1." and cmdReport9 shows "a.". A report inserted in the middle needs the
    // later captions changed by hand.
    static const std::vector<LaunchTarget> targets = {
        {"cmdReport0", "1. B¶ng kª chi tiÕt chøng tõ", "bangke_ct"},
        {"cmdReport1", "2. In chøng tõ hµng lo¹t", "In_chungtu"},
        {"cmdReport2", "3. Sæ c¸i chi tiÕt c¸c tµi kho¶n", "socai_chitiet"},
        {"cmdReport3", "4. Sæ c¸i tæng hîp c¸c tµi kho¶n", "socai_tonghop"},
        {"cmdReport4", "5. Sæ nhËt ký chung", "so_nkc"},
        {"cmdReport5", "6. Sæ quü tiÒn mÆt", "so_quy"},
        {"cmdReport6", "7. Sæ tiÒn gëi ng©n hµng", "so_tiengoi"},
        {"cmdReport7", "8. B¶ng c©n ®èi sè ph¸t sinh", "bang_cdps"},
        {"cmdReport8", "9. B¸o c¸o tµi chÝnh, quyÕt to¸n thuÕ", "BCTC"},
        {"cmdReport9", "a. B¶ng kª hãa ®¬n hµng hãa, dv b¸n ra", "bk_02gtgt"},
        {"cmdReport10", "b. B¶ng kª hãa ®¬n hµng hãa, dv mua vµo", "bk_03gtgt"},
        {"cmdReport11", "c. Sæ chi tiÕt c«ng nî kh¸ch hµng", "chitiet_cn"},
        {"cmdReport12", "d. B¸o c¸o tæng hîp c«ng nî kh¸ch hµng", "tonghop_cn"},
    };
    return targets;
}

const std::vector<LaunchTarget>& secondScreenTargets() {
    // nhom_danhmuc and KH_danhmuc also stand in mainCatalogTargets, so allLaunchTargets leaves
    // these two entries out.
    static const std::vector<LaunchTarget> targets = {
        {"Command4", "CËp nhËt phiÕu nhËp kho", "NL_nhapkho"},
        {"Command7", "CËp nhËt phiÕu xuÊt kho", "NL_xuatkho"},
        {"Command6", "In phiÕu nhËp tõ sè -> sè", "In_phieunhap"},
        {"Command9", "In phiÕu xuÊt tõ sè -> sè", "In_phieuxuat"},
        {"Command2", "CËp nhËt danh môc m· hµng", "NL_danhmuc"},
        {"Command1", "CËp nhËt danh môc nhãm hµng", "nhom_danhmuc"},
        {"Command3", "CËp nhËt danh môc kh¸ch hµng", "KH_danhmuc"},
        {"Command5", "CËp nhËt ghi chó kh¸ch hµng", "KH_ghichu"},
        {"Command8", "Söa l¹i sè liÖu chiÕt khÊu", "Suaso_chietkhau"},
    };
    return targets;
}

const std::vector<LaunchTarget>& sharedTargets() {
    // CauHinh is the one entry that sets `form`. U+00AD is a soft hyphen, which many editors do
    // not show, so the captions spell it as an escape.
    static const std::vector<LaunchTarget> targets = {
        {"cmdThangTiep", "Th¸ng tiÕp theo", "ThangTiep"},
        {"cmdThangTruoc", "Trë vÒ th¸ng tr\u00ADíc", "ThangTruoc"},
        {"cmdCauHinh", "Th«ng tin DN", "CauHinh", true},
        {"cmdDoiMatKhau", "§æi mËt khÈu", "DoiMatKhau"},
    };
    return targets;
}

const LaunchTarget& helpTarget() {
    static const LaunchTarget target{"cmdAbout", "H\u00ADíng dÉn", "giupdo"};
    return target;
}

std::vector<LaunchTarget> allLaunchTargets() {
    std::vector<LaunchTarget> all;
    auto addNew = [&](const LaunchTarget& target) {
        // Two targets are the same when name and form flag agree; control and caption are not
        // compared, so those of the first one met are kept.
        for (const auto& known : all)
            if (known.name == target.name && known.form == target.form) return;
        all.push_back(target);
    };
    // The group order decides which duplicate stays: Main's groups come before the second
    // screen's. The pointers stay valid because the vectors are static.
    for (const auto* group : {&mainVoucherTargets(), &mainCatalogTargets(), &mainCheckTargets(),
                              &mainReportTargets(), &secondScreenTargets(), &sharedTargets()})
        for (const auto& target : *group) addNew(target);
    addNew(helpTarget());
    // The tables hold 42 entries and two of them repeat, which leaves 40.
    return all;
}

std::string launchCommand(const Session& session, const LaunchTarget& target) {
    // The flag picks both the folder and the command form, so a wrong flag would look for the name
    // in the wrong folder.
    return target.form ? formCommand(session.dform, target.name)
                       : programCommand(session.dcode, target.name);
}

}  // namespace quvel::shell
