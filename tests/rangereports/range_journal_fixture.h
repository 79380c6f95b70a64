// What the tests of the journal and the cash book over a range of months share: a session over a
// temporary data folder with the source tree's report folder, the account dialog's OK with an
// account, and the posting lines and accounts of small months written in code.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ledger/chitiet_soquy.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "statements/trial_balance_fixture.h"
#include "support/scripted_dialog.h"
#include "support/temp_dir.h"

namespace quvel::testing {

// OK on chitiet_soquy with this account and these switches.
inline DialogAnswer<ledger::ChitietSoquy> soquyAccount(const char* sotk1, const char* bcnt1 = "K",
                                                       const char* bcnt2 = "C") {
    return [=](ledger::ChitietSoquy& v) {
        v.sotk1 = sotk1;
        v.bcnt1 = bcnt1;
        v.bcnt2 = bcnt2;
        v.btv = true;
    };
}

inline shell::Session rangeJournalSession(const TempDir& dir, data::Period working) {
    shell::Session session;
    shell::setFolders(session, dir.path());
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = data::monthText(working);
    session._nm = data::yearText(working);
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_tenct = "Quvel";
    return session;
}

// A chart row (the name in UTF-8, stored as VNI).
inline Fields chartRow(const char* sotk, const char* name, bool parent, const char* sdno = "0",
                       const char* sdco = "0") {
    return {{"sotk", sotk},
            {"tentk", vniBytes(name)},
            {"maxl", parent ? text::vni("Meï") : text::vni("Con")},
            {"sdno", sdno},
            {"sdco", sdco}};
}

// A posting line of `kind` (with its sort code) dated `yyyymmdd`.
inline Fields postingLine(const char* kind, const char* sapxep, const char* soct,
                          const char* yyyymmdd, const char* tkno, const char* tkco,
                          const char* amount, const char* makh = "", const char* diengiai = "") {
    return {{"loaict", kind}, {"sapxep", sapxep},
            {"soct", soct},   {"ngayct", yyyymmdd},
            {"tkno", tkno},   {"tkco", tkco},
            {"stno", amount}, {"stco", amount},
            {"makh", makh},   {"diengiai", vniBytes(diengiai)}};
}

}  // namespace quvel::testing
