/*
 * Checks that every named setting constant matches the settings table in name, type and default,
 * and that the typed key API rejects mismatched kinds and values at compile time. The concepts ask
 * whether a call compiles, and static_asserts turn each answer into a build error. The row table
 * pairs each constant's spelled name with the type and default it must keep, and the tests compare
 * those rows with SettingsStore's definitions in both directions. A last test checks that
 * SettingsWriter writes nothing to disk until it goes out of scope.
 */
#include "SettingKeys.h"
#include "SettingsStore.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A key of the wrong kind or a value of the wrong type does not compile.
template <typename K, typename V>
concept Settable = requires(SettingsStore &s, K key, V value) { s.setValue(key, value); };
// True when a const store can read the key through value().
template <typename K>
concept Readable = requires(const SettingsStore &s, K key) { s.value(key); };
// True when a SettingsWriter can be called with the key and value.
template <typename K, typename V>
concept Writable = requires(SettingsWriter &w, K key, V value) { w(key, value); };

// Each key kind accepts only its own value type, with no implicit conversion between bool, int and
// double.
static_assert(Settable<BoolKey, bool> && Settable<IntKey, int> && Settable<StringKey, QString>);
static_assert(!Settable<BoolKey, int> && !Settable<IntKey, bool> && !Settable<IntKey, double>);
// Stored keys cannot be set or read through the store directly, while plain keys can be read.
static_assert(!Settable<StoredBool, bool> && !Readable<StoredInt> && Readable<IntKey>);
// Stored keys go through SettingsWriter, which rejects plain keys and values of the wrong type.
static_assert(Writable<StoredInt, int> && !Writable<IntKey, int> && !Writable<StoredInt, QString>);

// One expected table entry: the constant's spelled name, the name the key carries, its type and
// its default.
struct KeyRow
{
    const char *constant;
    const char *name;
    SettingsStore::Type type;
    QVariant defaultValue;
};

// std::type_identity_t stops T from being deduced from the default, so T comes only from the key
// and a default such as 0 or u"html"_s converts to the key's type without a deduction clash.
template <typename T>
KeyRow row(const char *constant, SettingKey<T> key, const std::type_identity_t<T> &defaultValue)
{
    using Type = SettingsStore::Type;
    // Any T other than bool or int is expected to be a String setting.
    const Type type = std::is_same_v<T, bool>  ? Type::Bool
                      : std::is_same_v<T, int> ? Type::Int
                                               : Type::String;
    return {constant, key.name, type, QVariant::fromValue(defaultValue)};
}

// Every constant of the main table with the type and default the stored format has always had;
// the constant's own name must be the stored name.
#define KEY(name, value) row(#name, Keys::name, value)
// Built once. The macro stringizes each constant's name, so a key whose stored name differs from
// its constant will fail the next test.
const QList<KeyRow> &mainKeys()
{
    static const QList<KeyRow> rows = {
        KEY(EditorState, 0),
        KEY(SplitterPercent, 625),
        KEY(ARDelay, 1500),
        KEY(ScrollBoxWidth, 800),
        KEY(ScrollBoxHeight, 600),
        KEY(P1Height, 0),
        KEY(DefParser, 1),
        KEY(DelBakFiles, true),
        KEY(SaveAlwaysCRLF, false),
        KEY(ShowLogo, true),
        KEY(ProjectPath, u"Project"_s),
        KEY(SimpleImgToBr, false),
        KEY(DoNotBrNav, false),
        KEY(VScrollBox, false),
        KEY(VStatusBar, true),
        KEY(VToolBarBrowser, true),
        KEY(VToolBarEditor, true),
        KEY(VSniperPanel, true),
        KEY(VGroupTag, true),
        KEY(VQuickView, true),
        KEY(VLineTool, false),
        KEY(OMenoLastFile, true),
        KEY(OReopenAll, true),
        KEY(OTabRefresh, true),
        KEY(OSaveRefresh, true),
        KEY(OOnRelise, false),
        KEY(OWatchLoad, true),
        KEY(AlphaSlot, false),
        KEY(AlphaRegistr, true),
        KEY(TTO1, false),
        KEY(TTO2, false),
        KEY(TTO3, false),
        KEY(TTO4, false),
        KEY(TTRO1, true),
        KEY(ScaleRulerPx, true),
        KEY(ScaleRulerMm, false),
        KEY(ScaleRulerCm, false),
        KEY(ScaleRulerIn, false),
        KEY(OnMarkRuler, false),
        KEY(LngRus, true),
        KEY(LngEng, false),
        KEY(Inspector, 0),
        KEY(TagCompletion, true),
        KEY(FilterFile, 0),
        KEY(FilterImage, 0),
        KEY(TrackImage, 0),
        KEY(FileBar, 0),
        KEY(TagPage, 0),
        KEY(TagWidthPage, 518),
        KEY(TagFile, u"UserTag/UserTag.dat"_s),
        KEY(OnImageBrowser, true),
        KEY(OnScriptBrowser, true),
        KEY(OnSoundBrowser, true),
        KEY(OnOfflineBrowser, false),
        KEY(WorkOffline, true),
        KEY(FltagPopt1, false),
        KEY(FltagPopt2, true),
        KEY(FltagPopt3, true),
        KEY(FltagPopt4, false),
        KEY(ImageFileInsert1, false),
        KEY(ImageFileInsert2, true),
        KEY(ImageFileInsert3, false),
        KEY(GroupedUndo, true),
        KEY(UndoAfterSave, true),
        KEY(AutoRefresh, false),
        KEY(PNVisible, true),
        KEY(BFVisible, true),
        KEY(EFVisible, true),
        KEY(BFType, 0),
        KEY(EFType, 0),
        KEY(PNIncludeVersion, false),
        KEY(PNFirst, true),
        KEY(FFBrowser, true),
        KEY(HTMLDefaultExt, u"html"_s),
        KEY(URLHistoryBox, QString()),
        KEY(WindowGeometry, QString()),
        KEY(SidePanelWidth, 310),
        KEY(ProcessingPanelHeight, 190),
        KEY(SidePanelPage, 0),
        KEY(ProcessingPanelPage, 0),
        KEY(B1BrName, QString()),
        KEY(B1PathToBr, QString()),
        KEY(B2BrName, QString()),
        KEY(B2PathToBr, QString()),
        KEY(B3BrName, QString()),
        KEY(B3PathToBr, QString()),
        KEY(B4BrName, QString()),
        KEY(B4PathToBr, QString()),
        KEY(B5BrName, QString()),
        KEY(B5PathToBr, QString()),
        KEY(B6BrName, QString()),
        KEY(B6PathToBr, QString()),
    };
    return rows;
}
#undef KEY

} // namespace

class TestSettingKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString ini() const { return m_dir.filePath(u"t.ini"_s); }

private slots:
    void everyConstantIsInTheTable_data()
    {
        QTest::addColumn<int>("index");
        // One row per constant, named after the constant, so a failure names the key.
        for (int i = 0; i < mainKeys().size(); ++i)
            QTest::addRow("%s", mainKeys().at(i).constant) << i;
    }

    void everyConstantIsInTheTable()
    {
        QFETCH(int, index);
        const KeyRow &key = mainKeys().at(index);
        // The key's stored name must be spelled exactly like its constant.
        QCOMPARE(QByteArray(key.name), QByteArray(key.constant));
        const SettingsStore::Definition *d = SettingsStore::definition(QString::fromLatin1(key.name));
        QVERIFY(d);
        // Compared as ints, since QCOMPARE is given the enum values cast to int.
        QCOMPARE(int(d->type), int(key.type));
        QCOMPARE(d->defaultValue, key.defaultValue);
    }

    void tableHasNoKeyWithoutAConstant()
    {
        QSet<QByteArray> constants, names;
        for (const KeyRow &key : mainKeys())
            constants.insert(key.name);
        for (const SettingsStore::Definition &d : SettingsStore::table())
            names.insert(d.name);
        // Equal sizes mean the table has no name twice.
        QCOMPARE(names.size(), SettingsStore::table().size());
        // Set equality catches a table entry with no constant as well as a constant with no table
        // entry.
        QCOMPARE(names, constants);
    }

    void writerSyncsOnceWhenItCloses()
    {
        SettingsStore store(ini());
        {
            SettingsWriter writer(store);
            // The writer is the only path for stored keys, and these calls are buffered.
            writer(Keys::HrWidth, u"50%"_s);
            writer(Keys::HrAlign, 2);
            writer(Keys::FindBrowThick, 3.0);
            // Nothing reaches the disk while the writer is alive.
            QVERIFY(!QFile::exists(ini()));
        }
        // The writer's scope has ended, so its one save has happened.
        QSettings raw(ini(), QSettings::IniFormat);
        QCOMPARE(raw.value(u"HrWidth"_s).toString(), u"50%"_s);
        QCOMPARE(raw.value(u"HrAlign"_s).toString(), u"2"_s);
        // The double 3.0 is stored as the text "3".
        QCOMPARE(raw.value(u"FindBrowThick"_s).toString(), u"3"_s);
        int align = 0;
        // The reader reports success and fills the variable.
        QVERIFY(SettingsReader(store)(Keys::HrAlign, align));
        QCOMPARE(align, 2);
    }
};

// Runs without creating any application object.
QTEST_APPLESS_MAIN(TestSettingKeys)
#include "tst_settingkeys.moc"
