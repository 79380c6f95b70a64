// The installed layouts' own texts (headings, captions, labels) fit their boxes: a text item is
// drawn on one line and cut at its box, so a heading wider than its box prints cut ("Thuế suất"
// over a narrow rate column). Measured in the fonts the pages are painted in, at print resolution.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/layout_file.h"
#include "support/temp_dir.h"

namespace quvel::report {
namespace {

namespace fs = std::filesystem;

constexpr double kDotsPerMillimetre = 600 / 25.4;

// The width `text` takes in `spec`'s font, in millimetres.
double textMillimetres(const std::string& text, const FontSpec& spec) {
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(static_cast<int>(kDotsPerMillimetre * 1000));
    device.setDotsPerMeterY(static_cast<int>(kDotsPerMillimetre * 1000));
    QFont font(spec.family == FontFamily::Serif ? QStringLiteral("DejaVu Serif")
                                                : QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return QFontMetricsF(font, &device).horizontalAdvance(QString::fromStdString(text)) /
           kDotsPerMillimetre;
}

std::vector<const Band*> bandsOf(const Layout& layout) {
    std::vector<const Band*> bands{&layout.title, &layout.pageHeader, &layout.detail,
                                   &layout.summary, &layout.pageFooter};
    for (const Group& group : layout.groups) {
        bands.push_back(&group.header);
        bands.push_back(&group.footer);
    }
    return bands;
}

TEST(InstalledLayoutTexts, EveryTextFitsItsBox) {
    const fs::path reports = testing::sourceDir() / "resources" / "reports";
    int texts = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(reports)) {
        if (!folder.is_directory()) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            if (file.path().extension() != ".json") continue;
            const std::string name = file.path().stem().string();
            SCOPED_TRACE(folder.path().filename().string() + "/" + name);
            Result<Layout> layout = loadLayout(folder.path(), name);
            ASSERT_TRUE(layout.isOk()) << layout.message();
            for (const Band* band : bandsOf(*layout))
                for (const Item& item : band->items) {
                    if (item.kind != ItemKind::Text || item.text.empty()) continue;
                    ++texts;
                    EXPECT_LE(textMillimetres(item.text, item.font), item.width)
                        << bandName(band->kind) << ": \"" << item.text << "\"";
                }
        }
    }
    EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace quvel::report
