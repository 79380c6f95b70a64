/*
 * Keeps the month's asset files and the disposals that refer to them by file number. beginEdit
 * copies the current file into form variables, the rules at the end check those variables and
 * propose values from them, and save writes them back. The tables' current rows are shared state,
 * so searches put the row back when done. A changed file number must reach the disposals too; that
 * case works on staged copies of both tables and then opens them again. The rules touch no table,
 * only the variables passed in.
 */
#include "fixedassets/asset_register.h"

#include <cstdio>

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_defaults.h"
#include "fixedassets/depreciation_messages.h"
#include "fixedassets/monthly_depreciation.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/blank_rows.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/edited_row.h"
#include "shell/catalog/kept_row.h"
#include "shell/staged_rewrite.h"
#include "shell/working_month.h"

namespace quvel::fixedassets {

namespace {

using shell::EditMode;
using shell::EditResult;
using shell::kRefusalNoteMode;
using text::Decimal;

// File numbers are padded to this width before they are compared or stored.
constexpr int kNumberWidth = 4;
constexpr std::string_view kStagingFolder = ".asset_register";

Result<std::unique_ptr<table::Table>> openTable(const std::filesystem::path& file,
                                                const table::RecordLayout& layout,
                                                std::string_view tag,
                                                table::OpenMode mode = table::OpenMode::ReadWrite) {
    auto opened = table::Table::open(file, &layout, mode);
    if (!opened) return opened.status();
    // The order is part of opening: a table whose tag cannot be set is not handed out, since later
    // seeks and the last-row position depend on it.
    if (Status s = (*opened)->setOrder(tag); !s) return s;
    return opened;
}

// A catalog of every month, under its fixed name in the data folder, for reading: the field
// lookups of the form open the catalogs for writing themselves, to add and edit codes.
Result<std::unique_ptr<table::Table>> openCatalog(const std::filesystem::path& dataFolder,
                                                  const table::RecordLayout& layout,
                                                  std::string_view tag) {
    return openTable(table::resolveTableFile(dataFolder, layout.stem + ".DBF"), layout, tag,
                     table::OpenMode::ReadOnly);
}

// The number after `mahoso` as four digits: its leading digits read as a number (none read as
// 0) plus one. Past 9999 the four-digit space is full: the proposal is blank, which the save
// refuses as a missing number.
std::string nextNumber(std::string_view mahoso) {
    // Reading stops at the first character that is not a digit: "0041" gives "0042", "12A4" gives
    // "0013" and "ABCD" gives "0001".
    const std::string number = text::trimmed(mahoso);
    long value = 0;
    for (char c : number) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Stops before a long row of digits could overflow; the test below then gives the blank.
        if (value > 9999) break;
    }
    if (value >= 9999) return std::string(kNumberWidth, ' ');
    // The value is at most 9998 here, so four digits and the terminator fit.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04ld", value + 1);
    return buffer;
}

}  // namespace

Result<std::unique_ptr<AssetRegister>> AssetRegister::open(const std::filesystem::path& dataFolder,
                                                           data::Period month, int closingDay) {
    // On an early return this pointer is destroyed together with the tables opened so far, so the
    // caller gets either a complete register or an error.
    std::unique_ptr<AssetRegister> assets(new AssetRegister());
    assets->m_month = month;
    assets->m_closingDay = closingDay;
    assets->m_dataFolder = dataFolder;
    // The MAHOSO order is needed twice: the last row is then the highest number, and save seeks a
    // number in this order.
    auto files = openTable(data::periodFile(dataFolder, "KHTS", month), data::assetRegisterLayout(),
                           "MAHOSO");
    if (!files) return files.status();
    assets->m_files = std::move(*files);
    auto disposals = openTable(data::periodFile(dataFolder, "GIAM", month),
                               data::assetDisposalLayout(), "MAHOSO");
    if (!disposals) return disposals.status();
    assets->m_disposals = std::move(*disposals);
    // Holds a reference to the member, so that the loop can store each opened table in its place.
    struct Catalog {
        std::unique_ptr<table::Table>& table;
        const table::RecordLayout& layout;
        const char* tag;
    };
    for (const Catalog& c :
         {Catalog{assets->m_codes, data::assetCodeLayout(), "MATSCD"},
          Catalog{assets->m_groups, data::assetGroupLayout(), "MANHOM"},
          Catalog{assets->m_departments, data::departmentLayout(), "MABOPHAN"},
          Catalog{assets->m_methods, data::depreciationMethodLayout(), "MAPPKH"}}) {
        auto opened = openCatalog(dataFolder, c.layout, c.tag);
        if (!opened) return opened.status();
        c.table = std::move(*opened);
    }
    // The list opens on the last file, so that F2 at once proposes the number after the highest.
    assets->m_files->goBottom();
    return assets;
}

Status AssetRegister::purgeBlankFiles() {
    if (Status s = shell::purgeBlankRows(*m_files, "mahoso"); !s) return s;
    // The purge can leave the table on another row; this restores the position that open() chose.
    m_files->goBottom();
    return Status::ok();
}

// Gives nothing only when an edit is asked for with no current file. Adding works on an empty
// register as well, and no table is changed here.
std::optional<AssetFileEdit> AssetRegister::beginEdit(EditMode mode) {
    table::Table& t = *m_files;
    const bool onFile = !t.eof();
    if (mode == EditMode::Edit && !onFile) return std::nullopt;
    AssetFileEdit edit;
    edit.mode = mode;
    if (mode == EditMode::Edit) {
        edit.caption = "Sua ho so tai san";
        edit.file = shell::RecordVariables::fromRow(t);
        // The record number and the stored file number are remembered so that save can write to
        // the same row and tell whether the number was changed.
        edit.recno = t.recno();
        edit.storedMahoso = t.getString("mahoso");
    } else {
        edit.caption = "Them ho so moi";
        edit.file = shell::RecordVariables::blank(t.fields());
        // The proposal follows the current file, not the highest: on 0005 it is 0006 even if that
        // exists, and save then refuses it as taken.
        edit.file.setText("mahoso", onFile ? nextNumber(t.getString("mahoso")) : "0001");
    }
    return edit;
}

// Returns record numbers, since renumber must find the same rows in a staged copy. The scan moves
// the disposals' current row, which `kept` puts back on return. Expects the number as stored, with
// its padding.
std::vector<uint32_t> AssetRegister::disposalRows(const std::string& mahoso) {
    std::vector<uint32_t> rows;
    table::Table& t = *m_disposals;
    const shell::KeptRow kept(t);
    const table::RowPredicate ofFile = shell::fieldEquals("mahoso", mahoso);
    for (bool found = t.locate(ofFile); found; found = t.continueLocate(ofFile))
        rows.push_back(t.recno());
    return rows;
}

// Goes from cheap checks to writing: the number is normalised, must not be blank, must be free,
// and only then is anything written. Each failure is shown to the user and returned as Refused,
// with the edit still in the caller's hands to correct.
EditResult AssetRegister::save(AssetFileEdit& edit, Prompter& prompter,
                               shell::StagingFaults faults) {
    const auto refuse = [&](const std::string& vniNote) {
        prompter.ThongBao1(vniNote, kRefusalNoteMode);
        return EditResult::Refused;
    };
    const std::string mahoso =
        text::padRight(text::trimmed(edit.file.text("mahoso")), kNumberWidth);
    // " 12 " becomes "12  ". The normalised text goes back into the variables, so that the row
    // written carries the same number that is checked here.
    edit.file.setText("mahoso", mahoso);
    if (text::trimmed(mahoso).empty()) return refuse(text::vni("Chöa nhaäp maõ hoà sô"));
    table::Table& t = *m_files;
    // An edit that keeps its number skips the search, which would otherwise find the file itself
    // and refuse it.
    const bool keepsNumber = edit.mode == EditMode::Edit && mahoso == edit.storedMahoso;
    if (!keepsNumber) {
        bool taken = false;
        {
            // In a block of its own, so that the current row is restored before a refusal returns
            // or the row is written.
            const shell::KeptRow kept(t);
            taken = t.seek(mahoso, table::SeekMode::Exact);
        }
        if (taken) return refuse(text::vni("Hoà sô ñaõ coù trong danh muïc"));
    }
    std::vector<uint32_t> carried;
    // Searched under the old number, which the disposals still carry. Adding, or keeping the
    // number, leaves them alone.
    if (edit.mode == EditMode::Edit && !keepsNumber) carried = disposalRows(edit.storedMahoso);
    Status written;
    // With no disposal to carry along only one table changes, so the row is written directly and
    // no staging is needed.
    if (carried.empty()) {
        written = shell::writeEditedRow(edit.file, t, edit.mode, edit.recno);
    } else if (auto fits = t.storedRow(edit.file.rowFor(t)); !fits) {
        // Checked before anything is staged, so that the refusal names the month's own table.
        written = fits.status();
    } else {
        written = renumber(edit, carried, faults);
    }
    if (!written) return refuse(text::vniMessage(written.message()));
    return EditResult::Saved;
}

// Changes the file and its disposals as one step: all writes go to copies, and the month's own
// tables are replaced only by the commit. A return before that leaves them as they were, so no
// disposal is left pointing to a number that no file has.
Status AssetRegister::renumber(const AssetFileEdit& edit, const std::vector<uint32_t>& disposals,
                               shell::StagingFaults faults) {
    const std::filesystem::path filesFile = m_files->path(), disposalsFile = m_disposals->path();
    auto staging = shell::StagedTables::begin(m_dataFolder, kStagingFolder, faults);
    if (!staging) return staging.status();
    shell::StagedTables& staged = **staging;
    const std::string newNumber = edit.file.text("mahoso");
    {
        auto filesCopy = staged.stage(filesFile);
        if (!filesCopy) return filesCopy.status();
        auto disposalsCopy = staged.stage(disposalsFile);
        if (!disposalsCopy) return disposalsCopy.status();
        // This object still has both originals open while they are being replaced, and the staging
        // is told so.
        staged.heldByCaller(filesFile);
        staged.heldByCaller(disposalsFile);
        auto files = table::Table::open(*filesCopy, &data::assetRegisterLayout(),
                                        table::OpenMode::ReadWrite);
        if (!files) return files.status();
        auto rows = table::Table::open(*disposalsCopy, &data::assetDisposalLayout(),
                                       table::OpenMode::ReadWrite);
        if (!rows) return rows.status();
        // The record number was taken from the open table and is used on its copy; the same goes
        // for the disposals below.
        if (Status s = shell::goToStagedRow(**files, edit.recno); !s) return s;
        if (Status s = edit.file.writeInto(**files); !s) return s;
        if (Status s = staged.checkpoint(); !s) return s;
        for (uint32_t recno : disposals) {
            if (Status s = shell::goToStagedRow(**rows, recno); !s) return s;
            if (Status s = (*rows)->replace("mahoso", newNumber); !s) return s;
        }
        // Closed by hand because a destructor could not report a failed write; the commit must not
        // go ahead with an incomplete copy.
        for (table::Table* copy : {files->get(), rows->get()})
            if (Status s = copy->close(); !s) return s;
    }
    if (Status s = staged.checkpoint(); !s) return s;
    if (Status s = staged.commit(); !s) return s;

    // The open tables read the files that were replaced: both are opened again in place.
    Status reopened = shell::reopenInPlace(*m_files, data::assetRegisterLayout());
    // The second table is opened again even if the first failed, and the first error is the one
    // reported. By now the commit has been made, so an error here does not mean that the new
    // number was not stored.
    if (Status s = shell::reopenInPlace(*m_disposals, data::assetDisposalLayout()); !s && reopened)
        reopened = s;
    if (!reopened) return reopened;
    // Opening again loses the position, so the edited file is made current once more.
    return shell::goToStagedRow(*m_files, edit.recno);
}

// Returns true only if the file was deleted. The disposals are checked before the question, so the
// user is not asked about a file that cannot go.
bool AssetRegister::remove(Prompter& prompter, std::string_view title) {
    table::Table& t = *m_files;
    if (t.eof()) return false;
    const std::string mahoso = t.getString("mahoso");
    // The roll takes a disposal by its file: a file disposed of this month stays until the
    // month is rolled.
    if (!disposalRows(mahoso).empty()) {
        prompter.ThongBao1(
            text::vni("Hoà sô ñaõ coù trong baûng giaûm taøi saûn, khoâng xoùa ñöôïc"),
            kRefusalNoteMode);
        return false;
    }
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoùa hoà sô ") +
                                 text::trimmed(mahoso) + text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    if (Status s = shell::deleteMovingOn(t); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    return true;
}

// Goes on after a failure so that every table gets closed, and returns the first error. Tables
// that were not opened are passed over.
Status AssetRegister::close() {
    Status first;
    for (std::unique_ptr<table::Table>* t :
         {&m_files, &m_disposals, &m_codes, &m_groups, &m_departments, &m_methods})
        if (*t)
            if (Status s = (*t)->close(); !s && first) first = s;
    return first;
}

// The one place where form variables become calculation inputs, so the proposed rate, coefficient
// and amount start from the same fields. A field newly used by the calculation has to be added
// here.
DepreciationInputs depreciationInputsOf(const shell::RecordVariables& file) {
    DepreciationInputs in;
    in.mahoso = file.text("mahoso");
    in.mappkh = file.text("mappkh");
    in.thanhtien = file.number("thanhtien");
    in.dc_ng = file.number("dc_ng");
    in.hmlkktcq = file.number("hmlkktcq");
    in.hmlk_dn = file.number("hmlk_dn");
    in.sothangkh = file.number("sothangkh");
    in.dctgkh = file.number("dctgkh");
    in.tgdakh = file.number("tgdakh");
    in.tylekh = file.number("tylekh");
    in.hesodc = file.number("hesodc");
    in.sanluongtk = file.number("sanluongtk");
    in.sanluonght = file.number("sanluonght");
    return in;
}

namespace register_rules {

// Counts characters without surrounding blanks, so a blank number gets the note too. save asks
// only for a number that is not blank: "12" draws this note but would be stored padded.
std::optional<std::string> fileNumberNote(std::string_view mahoso) {
    if (text::trimmed(mahoso).size() >= static_cast<size_t>(kNumberWidth)) return std::nullopt;
    return text::vni("Maõ hoà sô  ít nhaát goàm 4 chöõ soá");
}

std::optional<std::string> workingMonthNote(Date date, data::Period working, int closingDay) {
    // A blank date passes, as it is in no month.
    if (date.isBlank() || shell::inWorkingMonth(date, working, closingDay)) return std::nullopt;
    return text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
}

std::optional<std::string> useDateNote(Date ngaydvsd, Date ngayhd) {
    // Needs both dates to object. Use on the same day as ngayhd is accepted, a day earlier is not.
    if (ngaydvsd.isBlank() || ngayhd.isBlank() || !(ngaydvsd < ngayhd)) return std::nullopt;
    return text::vni("Ngaøy ñöa vaøo söû duïng khoâng hôïp leä! ");
}

std::optional<std::string> lifeNote(const Decimal& sothangkh) {
    // Tested first because 0 is divisible by 12 and would pass the next test.
    if (sothangkh.isZero()) return text::vni("Chöa nhaäp soá thaùng khaáu hao! ");
    // Comparing with the whole part catches fractions: 60 passes, 30 fails on the remainder of 6,
    // and 60.5 fails because its whole part is 60.
    if (Decimal(sothangkh.wholePart()) == sothangkh && sothangkh.wholePart() % 12 == 0)
        return std::nullopt;
    return text::vni("Soá thaùng khaáu hao khoâng hôïp leä! khoâng chia heát cho 12");
}

namespace {

// Method "03" with no output in `field`: the message naming the file.
std::optional<std::string> outputNote(const shell::RecordVariables& file, std::string_view field,
                                      std::string_view what) {
    // Files under the other methods need no output, so a 0 there draws no note.
    if (methodOf(file.text("mappkh")) != DepreciationMethod::ByOutput) return std::nullopt;
    if (!file.number(field).isZero()) return std::nullopt;
    return fileMessage(file.text("mahoso"), what);
}

}  // namespace

std::optional<std::string> designOutputNote(const shell::RecordVariables& file) {
    return outputNote(file, "sanluongtk", " chöa nhaäp saûn löôïng thieát keá! ");
}

std::optional<std::string> achievedOutputNote(const shell::RecordVariables& file) {
    return outputNote(file, "sanluonght", " chöa nhaäp saûn löôïng hoaøn thaønh! ");
}

// Passes on the calculated rate, with its message only if there is one, so an empty list means
// nothing to show.
Default rateDefault(const shell::RecordVariables& file) {
    const RateDefault rate = defaultRate(depreciationInputsOf(file));
    Default result{rate.tylekh, {}};
    if (!rate.message.empty()) result.messages.push_back(rate.message);
    return result;
}

Default coefficientDefault(const shell::RecordVariables& file) {
    return {defaultCoefficient(depreciationInputsOf(file)), {}};
}

// Runs the monthly calculation in its form pass and keeps only the amount and the messages.
Default depreciationDefault(const shell::RecordVariables& file) {
    MonthlyDepreciation month =
        monthlyDepreciation(depreciationInputsOf(file), DepreciationPass::Form);
    return {month.khkn, std::move(month.messages)};
}

// Cost and its adjustment less the accumulated depreciation and this month's amount: 1200 + 100 -
// 300 - 50 gives 950. The result is not held at 0 and can be negative.
Decimal carriedValue(const shell::RecordVariables& file) {
    return file.number("thanhtien") + file.number("dc_ng") - file.number("hmlkktcq") -
           file.number("khkn");
}

}  // namespace register_rules

}  // namespace quvel::fixedassets
