// The program with a broken catalogue beside it: missing, empty, cut to half
// its bytes, a FIFO (which a reader would wait on for ever), without the
// table a step reads, or with a row appended out of
// the order the step's lookup relies on (as an edit of the file with an
// SQLite tool leaves it). Every step that reads the
// catalogue warns with the catalogue's own message, stays on its screen with
// the entries kept, and the program goes on; once the file is restored the
// same button goes on to the next screen.
#include "GuiTest.h"

#include "catalogue/CatalogueNames.h"
#include "catalogue/CatalogueTable.h"
#include "catalogue/StoredOrder.h"
#include "support/Deadline.h"
#include "support/FixtureCatalogue.h"

#include <QComboBox>
#include <QLineEdit>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace korvalis::testing {

class BrokenCatalogueTest;

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, Truncated, Fifo, TableMissing, RowAppended };

struct Step {
    const char* name;
    void (*arrive)(BrokenCatalogueTest&); // reaches the screen, entries filled in
    const char* screen;
    const char* button;
    const char* next;
    std::string_view table; // dropped for TableMissing; the warning is the one for this table
};

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

struct Case {
    Step step;
    Damage damage;
};

const char* damageName(Damage d) {
    switch (d) {
    case Damage::Missing:
        return "Missing";
    case Damage::Empty:
        return "Empty";
    case Damage::Truncated:
        return "Truncated";
    case Damage::Fifo:
        return "Fifo";
    case Damage::TableMissing:
        return "TableMissing";
    case Damage::RowAppended:
        return "RowAppended";
    }
    return "";
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.step.name << " with the catalogue " << damageName(c.damage);
}

} // namespace

class BrokenCatalogueTest : public GuiTest, public ::testing::WithParamInterface<Case> {
  public:
    void SetUp() override {
        GuiTest::SetUp();
        shipped_ = readBytes(shippedCatalogue().file);
        ASSERT_FALSE(shipped_.empty());
        directory_ = makeTempDirectory();
        location_.file = directory_ / kCatalogueFileName;
        restore();
        useCatalogue(location_);
    }

    void TearDown() override {
        GuiTest::TearDown();
        std::error_code ec;
        fs::remove_all(directory_, ec);
    }

    // The roads to each step's screen, on a sound catalogue.
    void toInput() {
        startToChooser();
        click(QStringLiteral("Command1"));
        ASSERT_EQ(currentName(), "frmulaz");
        const std::map<QString, QString> entries = {
            {"Text1", "1500"},
            {"Text2", "10000"},
            {"Text3", "1000"},
            {"Text4", "1000"},
            {"Text5", "1200"},
            {"Text6", "20000"},
            {"Text7", "3"},
            {"Combo1", "Uobicajeni uslovi rada"},
            {"Combo2", "uklještenje-oslonac"},
            {"Combo3", "oba"},
        };
        for (const auto& [name, text] : entries)
            setField(name, text);
    }
    void toDutyCycle() {
        toInput();
        click(QStringLiteral("cmdok"));
        ASSERT_EQ(currentName(), "frmkrit");
        const char* rows[][3] = {{"400", "5000", "20"}, {"800", "1000", "50"}, {"1500", "200", "30"}};
        for (int j = 1; j <= 3; ++j) {
            setField(QStringLiteral("Text%1").arg(j), QString::fromUtf8(rows[j - 1][0]));
            setField(QStringLiteral("Text%1").arg(6 + j), QString::fromUtf8(rows[j - 1][1]));
            setField(QStringLiteral("Text%1").arg(12 + j), QString::fromUtf8(rows[j - 1][2]));
        }
    }
    void toBearings() {
        toDutyCycle();
        click(QStringLiteral("cmdok"));
        ASSERT_EQ(currentName(), "frmlezaj");
        chooseBearings();
    }
    void toExistingScrew() {
        startToChooser();
        choose(QStringLiteral("PRORAČUN KRUTOSTI POSTOJEĆEG VRETENA"));
        ASSERT_EQ(currentName(), "frmdrugi");
        setField(QStringLiteral("Text1"), QStringLiteral("40"));
        setField(QStringLiteral("Text2"), QStringLiteral("10"));
        setField(QStringLiteral("Text3"), QStringLiteral("1500"));
        setField(QStringLiteral("Text4"), QStringLiteral("1000"));
        setField(QStringLiteral("Combo1"), QStringLiteral("oba"));
    }
    void toResults() {
        toBearings();
        click(QStringLiteral("cmdok"));
        ASSERT_EQ(currentName(), "frmizlaz1");
    }
    void toScrewChoice() {
        startToChooser();
        setField(QStringLiteral("Combo1"), QStringLiteral("PRIKAZ DIMENZIJA POSTOJEĆIH VRETENA"));
    }
    void toScrewList() {
        toScrewChoice();
        click(QStringLiteral("Command1"));
        ASSERT_EQ(currentName(), "frmvret");
    }

  protected:
    void chooseBearings() {
        setField(QStringLiteral("Combo1"), QStringLiteral("Podmazivanje uljem"));
        setField(QStringLiteral("Combo2"), QStringLiteral("Tri lezaja u paketu"));
    }

    void damage(Damage d, std::string_view table) {
        switch (d) {
        case Damage::Missing:
            fs::remove(location_.file);
            break;
        case Damage::Empty:
            writeBytes(location_.file, {});
            break;
        case Damage::Truncated:
            writeBytes(location_.file, shipped_.substr(0, shipped_.size() / 2));
            break;
        case Damage::Fifo:
            fs::remove(location_.file);
            ASSERT_EQ(::mkfifo(location_.file.c_str(), 0600), 0);
            break;
        case Damage::TableMissing:
        case Damage::RowAppended: {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(location_.file.c_str(), &db), SQLITE_OK);
            const std::string sql =
                d == Damage::TableMissing ? "DROP TABLE \"" + std::string(table) + "\"" : appendedRow(table);
            const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ASSERT_EQ(rc, SQLITE_OK) << sql;
            break;
        }
        }
    }

    void restore() {
        fs::remove(location_.file); // a FIFO would take the bytes, not hold them
        writeBytes(location_.file, shipped_);
    }

    // A row whose key is below every other, at the end of the table.
    static std::string appendedRow(std::string_view table) {
        if (table == tables::vretena::name)
            return "INSERT INTO vretena VALUES (16, 10, 13.32, 5800, 2, 7.79, 12)";
        if (table == tables::navrtke::name)
            return "INSERT INTO Navrtke VALUES (5800, 13.32, 16, 10, 'FDN 16x10-2', 35, 28, 26, 38, 5.5, 48, "
                   "40, "
                   "45, 30, 5, 10, 10, 24, 3, 3, '1', 70000, 8900)";
        return "INSERT INTO NIPPON VALUES (12, 32, 10, 18, 20, 26, 24, 'AKL 12-32-10', 12000, 9000, 400, "
               "600, 800, 9000, 12000)";
    }

    // What the catalogue module reports for the table on the damaged file: a
    // table out of order opens, and the scan of its key refuses it.
    QString catalogueMessage(std::string_view table) const {
        try {
            CatalogueTable t = openCatalogueTable(location_, table, ".");
            if (const StoredOrder* order = storedOrderOf(table)) (void)t.findAtLeast(order->key, 0);
        } catch (const CatalogueError& e) {
            return QString::fromStdString(e.what());
        }
        ADD_FAILURE() << "the damaged catalogue still opens " << table;
        return {};
    }

    // The texts of every entry field and drop-down of the current screen.
    std::map<QString, QString> entries() const {
        std::map<QString, QString> texts;
        Screen* screen = current();
        if (!screen) return texts;
        for (auto* edit : screen->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(edit->parentWidget())) texts[edit->objectName()] = edit->text();
        for (auto* combo : screen->findChildren<QComboBox*>())
            texts[combo->objectName()] = combo->currentText();
        return texts;
    }

    CatalogueLocation location_;

  private:
    std::string shipped_;
    fs::path directory_;
};

namespace {

// Each step with the table it reads first.
const Step kSteps[] = {
    {"ScrewList", [](BrokenCatalogueTest& t) { t.toScrewChoice(); }, "frmprvi", "Command1", "frmvret",
     tables::vretena::name},
    {"EndList", [](BrokenCatalogueTest& t) { t.toScrewList(); }, "frmvret", "Command1", "frmkv",
     tables::krajv::name},
    {"Sizing", [](BrokenCatalogueTest& t) { t.toInput(); }, "frmulaz", "cmdok", "frmkrit",
     tables::tiposlon::name},
    {"DutyCycle", [](BrokenCatalogueTest& t) { t.toDutyCycle(); }, "frmkrit", "cmdok", "frmlezaj",
     tables::navrtke::name},
    {"Bearing", [](BrokenCatalogueTest& t) { t.toBearings(); }, "frmlezaj", "cmdok", "frmizlaz1",
     tables::nippon::name},
    {"ExistingScrew", [](BrokenCatalogueTest& t) { t.toExistingScrew(); }, "frmdrugi", "Command1", "frmlezaj",
     tables::vretena::name},
    {"Dimensions", [](BrokenCatalogueTest& t) { t.toResults(); }, "frmizlaz1", "cmdmere", "frmmere",
     tables::krajv::name},
};

// Steps whose later table can be missing while the first is there.
const Step kLaterTables[] = {
    {"SizingScrews", [](BrokenCatalogueTest& t) { t.toInput(); }, "frmulaz", "cmdok", "frmkrit",
     tables::vretena::name},
    // The nut of this duty cycle belongs to a larger screw, taken again from vretena.
    {"DutyCycleScrews", [](BrokenCatalogueTest& t) { t.toDutyCycle(); }, "frmkrit", "cmdok", "frmlezaj",
     tables::vretena::name},
    {"NutDimensions", [](BrokenCatalogueTest& t) { t.toResults(); }, "frmizlaz1", "cmdmere", "frmmere",
     tables::navrtke::name},
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Step& step : kSteps)
        for (Damage damage :
             {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Fifo, Damage::TableMissing})
            cases.push_back({step, damage});
    for (const Step& step : kLaterTables)
        cases.push_back({step, Damage::TableMissing});
    // The steps whose lookups take the first row that reaches a threshold.
    for (std::string_view name : {"SizingScrews", "DutyCycle", "DutyCycleScrews", "Bearing"}) {
        for (const Step& step : kSteps)
            if (step.name == name) cases.push_back({step, Damage::RowAppended});
        for (const Step& step : kLaterTables)
            if (step.name == name) cases.push_back({step, Damage::RowAppended});
    }
    return cases;
}

} // namespace

TEST_P(BrokenCatalogueTest, WarnsStaysWithTheEntriesAndGoesOnOnceRestored) {
    const Step& step = GetParam().step;
    step.arrive(*this);
    if (HasFatalFailure()) return;
    ASSERT_EQ(currentName(), step.screen);
    const std::map<QString, QString> typed = entries();
    const DesignRecord recordBefore = record;

    damage(GetParam().damage, step.table);
    if (HasFatalFailure()) return;
    Deadline deadline; // a catalogue read that waits on the FIFO fails the test
    const QString expected = catalogueMessage(step.table);
    click(QString::fromUtf8(step.button));

    ASSERT_EQ(messages.shown.size(), 1u);
    const Message& shown = messages.shown[0];
    EXPECT_EQ(shown.title, "Upozorenje");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.text, expected);
    EXPECT_FALSE(expected.isEmpty());
    if (GetParam().damage == Damage::RowAppended) {
        EXPECT_TRUE(
            shown.text.startsWith(QStringLiteral("Tabela %1 u katalogu nije uređena")
                                      .arg(QString::fromUtf8(step.table.data(), int(step.table.size())))))
            << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("korvalis-katalog (uvezi)")))
            << shown.text.toStdString();
    }
    if (GetParam().damage == Damage::Fifo) {
        EXPECT_TRUE(shown.text.endsWith(QStringLiteral(" nije obična datoteka, nego imenovana cev (FIFO).")))
            << shown.text.toStdString();
    }
    EXPECT_EQ(currentName(), step.screen);
    EXPECT_EQ(visibleScreenCount(), 1);
    EXPECT_EQ(entries(), typed);
    // Only the field checks of frmulaz and frmdrugi store anything before their step.
    if (std::string(step.screen) != "frmulaz" && std::string(step.screen) != "frmdrugi") {
        EXPECT_EQ(record, recordBefore);
    }

    restore();
    click(QString::fromUtf8(step.button));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(currentName(), step.next);
    EXPECT_EQ(visibleScreenCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, BrokenCatalogueTest, ::testing::ValuesIn(allCases()), [](const auto& info) {
    return std::string(info.param.step.name) + "_" + damageName(info.param.damage);
});

} // namespace korvalis::testing
