/*
 * Drives the library windows as a user would, with a ScriptedPrompter answering every question,
 * input and file choice. The windows covered are the user tag sets, the script window and scripts
 * page, the utilities, help and favourites organisers, and program launching. The prompter is a
 * member that init resets before each test. Tests queue inputs, answers and openChoices before the
 * call that uses them, then check questions, texts and dialogsShown. Each test works in its own
 * QTemporaryDir and checks the files on disk, often to show that nothing is written before a save
 * or Ok. numbered turns n into "T" followed by n, so tests can see which numbered text a window
 * used.
 */
#include "EntryLaunch.h"
#include "ScriptLibrary.h"
#include "ScriptedPrompter.h"
#include "ScriptsPage.h"
#include "SourceEditor.h"
#include "TFavorit.h"
#include "TFormScripter.h"
#include "TFormUserHelp.h"
#include "TFormUserTag.h"
#include "TUtilite.h"
#include "UserTagSet.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the file opened and every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString numbered(int n)
{
    return QStringLiteral("T%1").arg(n);
}

// Two buttons in group "Two". The second button has no EndCode, so the edit tests show that a
// missing key reads back as empty.
const QByteArray kTwoButtons("[General]\r\nCount=2\r\nGroupName=Two\r\n[0]\r\nCaption=B\r\nStartCode=<b>\r\nEndCode=</b>\r\n"
                             "[1]\r\nCaption=sp\r\nStartCode=&nbsp;\r\n");

const QString kScriptCaption = QStringLiteral("Сохранение скрипта");

} // namespace

// The windows of the user's collections, worked as the user would, with a scripted prompter.
class TestLibraryWindows : public QObject
{
    Q_OBJECT

    ScriptedPrompter m_prompter;

    // Making the item current is what the form treats as the selected row.
    void selectRow(TFormUserTag &form, int row) { form.list()->setCurrentItem(form.list()->topLevelItem(row)); }

private slots:
    // QTest calls init before each test function, so answers left over from one test cannot leak
    // into the next.
    void init() { m_prompter.reset(); }

    // "Редактировать" copies the row, then "Заменить" writes it back; a blank caption stays in the
    // replace step, and nothing selected is refused in either step.
    void userTagEditInTwoSteps()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        QVERIFY(writeAll(path, kTwoButtons));
        TFormUserTag form(path, dir.path(), m_prompter);
        QCOMPARE(form.list()->topLevelItemCount(), 2);

        // With no row selected, editing only reports the message.
        form.editRow();
        QCOMPARE(m_prompter.texts(), QStringList{"Для редактирования тега необходимо предварительно его выделить"});

        selectRow(form, 1);
        // Field 0 holds the caption and field 2 the opening code. Editing copies the row into the
        // fields and switches the form into the replace step: the button reads "Заменить", adding
        // is disabled and nothing is marked modified yet.
        form.editRow();
        QCOMPARE(form.field(0)->text(), QStringLiteral("sp"));
        QCOMPARE(form.field(2)->text(), QStringLiteral("&nbsp;"));
        QCOMPARE(form.editButton()->text(), QStringLiteral("Заменить"));
        QVERIFY(!form.addButton()->isEnabled());
        QVERIFY(!form.modified());

        form.field(0)->setText(QStringLiteral("  "));
        // A blank caption is refused with the required-fields message, and the form stays in the
        // replace step.
        form.editRow();
        QCOMPARE(m_prompter.questions.last().text,
                 QStringLiteral("Не заполнены обязательные поля - \"Заголовок кнопки\" и \"Теги\"!"));
        QCOMPARE(m_prompter.questions.last().caption,
                 QStringLiteral("Добавление пользовательского тега :: Сообщение об ошибке"));
        QCOMPARE(form.editButton()->text(), QStringLiteral("Заменить"));

        form.field(0)->setText(QStringLiteral("nb"));
        form.field(3)->setText(QStringLiteral(";"));
        // Fields 1 and 3 hold the hint and the closing code. The row keeps the values as typed,
        // and the form clears the fields, re-enables adding and marks the set modified.
        form.editRow();
        QCOMPARE(form.set().buttons.at(1), (UserTagButton{"nb", "", "&nbsp;", ";"}));
        QCOMPARE(form.editButton()->text(), QStringLiteral("Редактировать"));
        QVERIFY(form.addButton()->isEnabled());
        QVERIFY(form.field(0)->text().isEmpty());
        QVERIFY(form.modified());
        // Nothing is written until a save.
        QCOMPARE(readAll(path), kTwoButtons);
    }

    // The caption must be non-blank after trimming, and at least one of the opening and closing
    // codes must be non-blank. Accepted values are stored untrimmed.
    void userTagAddAndRemove_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("added");
        QTest::addRow("caption and opening code") << QStringList{"i", "", "<i>", ""} << true;
        QTest::addRow("closing code alone is enough") << QStringList{"c", "", "", "-->"} << true;
        QTest::addRow("fields kept untrimmed") << QStringList{" x ", " h ", " <u> ", " </u> "} << true;
        QTest::addRow("blank caption") << QStringList{"  ", "", "<i>", ""} << false;
        // A hint does not count, so blank codes are refused even with one present.
        QTest::addRow("blank codes") << QStringList{"x", "hint", " ", "\t"} << false;
    }
    void userTagAddAndRemove()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, added);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        QVERIFY(writeAll(path, kTwoButtons));
        TFormUserTag form(path, dir.path(), m_prompter);
        for (int i = 0; i < 4; ++i)
            form.field(i)->setText(fields[i]);
        form.addRow();
        QCOMPARE(form.set().buttons.size(), added ? 3 : 2);
        QCOMPARE(form.modified(), added);
        if (added) {
            QCOMPARE(form.set().buttons.last(), (UserTagButton{fields[0], fields[1], fields[2], fields[3]}));
            QVERIFY(m_prompter.questions.isEmpty());
        } else {
            // Both refusals give the same message, which names the caption and the opening tag.
            QCOMPARE(m_prompter.texts(),
                     QStringList{"Не заполнены обязательные поля - \"Заголовок кнопки\" и \"Открывающийся тег\"!"});
            // A refused add leaves the fields as typed, so the user can correct them.
            QCOMPARE(form.field(0)->text(), fields[0]);
        }

        m_prompter.reset();
        // The add selected no row, so removing first reports the missing selection.
        form.removeRow();
        QCOMPARE(m_prompter.texts(), QStringList{"Для удаления тега необходимо предварительно его выделить"});
        selectRow(form, 0);
        // Removing row 0 leaves "sp", the old second button, first.
        form.removeRow();
        QCOMPARE(form.set().buttons.first().caption, QStringLiteral("sp"));
        QVERIFY(form.modified());
    }

    // Choosing another file asks about unsaved changes and saves them into the file they belong to.
    void userTagSaveQuestion()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.dat"));
        const QString second = dir.filePath(QStringLiteral("second.dat"));
        QVERIFY(writeAll(first, kTwoButtons));
        QVERIFY(writeAll(second, "[General]\r\nCount=0\r\nGroupName=Second\r\n"));
        TFormUserTag form(first, dir.path(), m_prompter);

        // Renaming to the same name is no change; no question follows.
        m_prompter.inputs << QStringLiteral("Two");
        form.rename();
        QVERIFY(!form.modified());
        form.loadFile(second);
        // Only one entry is recorded, so loading an unmodified set added no question after the
        // rename.
        QCOMPARE(m_prompter.questions.size(), 1);
        form.loadFile(first);

        m_prompter.reset();
        m_prompter.inputs << QStringLiteral("Renamed");
        form.rename();
        QVERIFY(form.modified());
        // This Yes answers the save question raised by the next loadFile.
        m_prompter.answers << Prompter::Yes;
        form.loadFile(second);
        QCOMPARE(m_prompter.questions.last().text, QStringLiteral("Набор пользовательских тегов был изменен. Сохранить?"));
        QCOMPARE(m_prompter.questions.last().caption, QStringLiteral("Сохранение набора пользовательских тегов"));
        // The changes went into the first file, where they belong, before the second file was
        // loaded.
        QCOMPARE(UserTagSet::groupNameOf(first), QStringLiteral("Renamed"));
        QCOMPARE(form.tagFile(), second);
        QCOMPARE(form.set().groupName, QStringLiteral("Second"));
        QVERIFY(!form.modified());

        // No: the change is dropped and the flag cleared all the same.
        m_prompter.inputs << QStringLiteral("Lost");
        form.rename();
        m_prompter.answers << Prompter::No;
        form.loadFile(first);
        // Answering No left the second file untouched, yet the modified flag is still cleared by
        // the load.
        QCOMPARE(UserTagSet::groupNameOf(second), QStringLiteral("Second"));
        QVERIFY(!form.modified());
    }

    // A set without a name, or a file that cannot be written, is not saved; the window stays open
    // and the file stays as it was.
    void userTagSaveRefusals()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("set.dat"));
        QVERIFY(writeAll(path, kTwoButtons));
        TFormUserTag form(path, dir.path(), m_prompter);
        // The form is shown so that isVisible can prove accept did not close it.
        form.show();
        m_prompter.inputs << QStringLiteral("   ");
        form.rename();
        form.accept();
        QCOMPARE(m_prompter.questions.last().text,
                 QStringLiteral("Отсутствует имя набора пользовательских тегов. Сохранение прервано!"));
        QCOMPARE(m_prompter.questions.last().caption,
                 QStringLiteral("Сохранение набора пользовательских тегов :: Сообщение об ошибке"));
        QVERIFY(form.isVisible());
        QCOMPARE(readAll(path), kTwoButtons);

        m_prompter.inputs << QStringLiteral("Named");
        form.rename();
        QVERIFY(QFile::remove(path));
        // A folder at the file's path makes the write fail while the form's set stays named and
        // intact.
        QVERIFY(QDir().mkpath(path));
        form.accept();
        // The write error names the path that could not be written.
        QVERIFY(m_prompter.questions.last().text.contains(path));
        QVERIFY(form.isVisible());
        QCOMPARE(form.set().groupName, QStringLiteral("Named"));
        QCOMPARE(form.set().buttons.size(), 2);
    }

    // "Создать новый набор...": names that would leave the UserTag folder are refused; a clash asks.
    void userTagNewSet()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("UserTag"))));
        const QString current = dir.filePath(QStringLiteral("UserTag/UserTag.dat"));
        QVERIFY(writeAll(current, kTwoButtons));
        TFormUserTag form(current, dir.path(), m_prompter);

        // Each bad name leaves two entries in questions, and both the current file and the set
        // stay unchanged.
        for (const char *bad : {"../up", "a/b", " lead", "\tx"}) {
            m_prompter.reset();
            m_prompter.inputs << QString::fromUtf8(bad);
            form.newSet();
            QCOMPARE(m_prompter.questions.size(), 2);
            QCOMPARE(form.tagFile(), current);
            QCOMPARE(form.set().buttons.size(), 2);
        }

        m_prompter.reset();
        m_prompter.inputs << QStringLiteral("UserTag");
        // "UserTag" clashes with the existing UserTag.dat, and No keeps the current set.
        m_prompter.answers << Prompter::No;
        form.newSet();
        QCOMPARE(form.tagFile(), current);
        QCOMPARE(form.set().buttons.size(), 2);

        // A blank name gives a generated file name starting with "UserTag_" in the UserTag folder.
        // The new set is empty and unmodified.
        m_prompter.inputs << QStringLiteral(" ");
        form.newSet();
        QVERIFY(QFileInfo(form.tagFile()).fileName().startsWith(QStringLiteral("UserTag_")));
        QCOMPARE(QFileInfo(form.tagFile()).absolutePath(), dir.filePath(QStringLiteral("UserTag")));
        QVERIFY(form.set().buttons.isEmpty());
        QVERIFY(!form.modified());

        m_prompter.inputs << QStringLiteral("Мой набор");
        form.newSet();
        QCOMPARE(form.tagFile(), dir.filePath(QStringLiteral("UserTag/Мой набор.dat")));
        // The unmodified old set is not rewritten when a new one is created.
        QCOMPARE(readAll(current), kTwoButtons);
    }

    // The script window: what each mode may save, and what saving leaves behind.
    void scripterNewMode()
    {
        QTemporaryDir dir;
        // The tree holds category Menus, sub-category "Menus :: JS" and script clock, which has
        // its own .jsl file.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("scripts.dat")), "Menus\r\n\tMenus :: JS\r\n\t\tclock\r\n"));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("clock.jsl")), "c"));
        ScriptLibrary lib(dir.path());
        QVERIFY(lib.load());
        TFormScripter form(lib, m_prompter, nullptr);
        // startNew puts the given text in the editor and preselects the first sub-category.
        form.startNew(QStringLiteral("<b>sel</b>"));
        QVERIFY(form.newMode());
        QVERIFY(form.nameField()->isEnabled());
        QCOMPARE(form.subCategoryField()->currentText(), QStringLiteral("Menus :: JS"));
        QCOMPARE(form.editor()->text(), QStringLiteral("<b>sel</b>"));

        // A blank name, an existing script name and an existing category name are each refused
        // with one message under kScriptCaption.
        const struct
        {
            const char *name;
            const char *text;
        } refused[] = {
            {"  ", "Для правильного сохранения скрипта необходимо\r\nввести его название и выбрать категорию!"},
            {"clock", "Скрипт с таким именем уже существует,\r\n присвойте другое имя!"},
            {"Menus", "Скрипт с таким именем уже существует,\r\n присвойте другое имя!"},
        };
        for (const auto &r : refused) {
            m_prompter.reset();
            form.nameField()->setText(QString::fromUtf8(r.name));
            QVERIFY(!form.save());
            QCOMPARE(m_prompter.questions.size(), 1);
            QCOMPARE(m_prompter.questions[0].caption, kScriptCaption);
            QCOMPARE(m_prompter.questions[0].text, QString::fromUtf8(r.text));
        }
        // Names that would leave the script folder are refused too. The two-file count below shows
        // that none of the refusals wrote anything.
        for (const char *bad : {"../x", " x", "a\\b"}) {
            form.nameField()->setText(QString::fromUtf8(bad));
            QVERIFY(!form.save());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);

        // A file no script names is replaced only when the user agrees.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("stray.jsl")), "old"));
        form.nameField()->setText(QStringLiteral("stray"));
        m_prompter.answers << Prompter::No;
        QVERIFY(!form.save());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("stray.jsl"))), QByteArray("old"));
        // After No the stray file keeps its content, and no tree node is added.
        QCOMPARE(lib.find(QStringLiteral("stray")), -1);

        QSignalSpy saved(&form, &TFormScripter::saved);
        // The trailing blank is kept, so the file is "popup .jsl". The saved signal carries the
        // name and true for a new script.
        form.nameField()->setText(QStringLiteral("popup "));
        QVERIFY(form.save());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0][0].toString(), QStringLiteral("popup "));
        QCOMPARE(saved[0][1].toBool(), true);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("popup .jsl"))), QByteArray("<b>sel</b>"));
        // The new script is placed under the chosen sub-category.
        QCOMPARE(lib.parent(lib.find(QStringLiteral("popup "))), lib.find(QStringLiteral("Menus :: JS")));
        // The window stays, in edit mode: a second save writes the same script again.
        QVERIFY(!form.newMode());
        QVERIFY(!form.nameField()->isEnabled());
        QVERIFY(!form.subCategoryField()->isEnabled());
        form.editor()->setText(QStringLiteral("v2"));
        QVERIFY(form.save());
        QCOMPARE(saved[1][1].toBool(), false);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("popup .jsl"))), QByteArray("v2"));
        // The nodes are Menus, Menus :: JS, clock and popup. The second save rewrote the file
        // without adding a node.
        QCOMPARE(lib.nodes().size(), 4);
    }

    // Edit mode locks the name and sub-category. Saving converts LF to CR LF in the script file
    // and leaves the tree file byte for byte as it was.
    void scripterEditMode()
    {
        QTemporaryDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("scripts.dat")),
                         "A\r\n\tA :: 1\r\n\t\tone\r\n\tA :: 2\r\n"));
        ScriptLibrary lib(dir.path());
        QVERIFY(lib.load());
        const QByteArray tree = readAll(lib.treePath());
        TFormScripter form(lib, m_prompter, nullptr);
        form.startEdit(QStringLiteral("one"), QStringLiteral("A :: 1"), QStringLiteral("old"));
        QCOMPARE(form.subCategoryField()->currentText(), QStringLiteral("A :: 1"));
        QVERIFY(!form.nameField()->isEnabled());
        QVERIFY(!form.subCategoryField()->isEnabled());
        form.editor()->setText(QStringLiteral("new\ntext"));
        QVERIFY(form.save());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("one.jsl"))), QByteArray("new\r\ntext"));
        QCOMPARE(readAll(lib.treePath()), tree);
    }

    // The tree menu's enabling rules, for each kind of node, with the preview's script button up or
    // down and with or without a document.
    void scriptMenu_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QStringList>("enabled");
        // The rows show the rules. STPopup4 is always enabled. STPopup8 needs a document. A script
        // with text enables the full list only when scripts are allowed. STPopup5 appears only on
        // categories. STPopup6 appears only on a category or sub-category with nothing under it.
        const QStringList usable{"STPopup8", "STPopup9", "STPopup1", "STPopup3", "STPopup7", "STPopup2", "STPopup4"};
        QTest::addRow("script") << "clock" << true << true << usable;
        QTest::addRow("script, no document") << "clock" << true << false
                                             << QStringList{"STPopup9", "STPopup1", "STPopup3", "STPopup7",
                                                            "STPopup2", "STPopup4"};
        QTest::addRow("script, scripts not run") << "clock" << false << true << QStringList{"STPopup2", "STPopup4"};
        QTest::addRow("empty script") << "empty" << true << true << QStringList{"STPopup2", "STPopup4"};
        QTest::addRow("category with a sub-category") << "Menus" << true << true << QStringList{"STPopup4", "STPopup5"};
        QTest::addRow("empty category") << "Forms" << true << true
                                        << QStringList{"STPopup4", "STPopup5", "STPopup6"};
        QTest::addRow("sub-category with scripts") << "Menus :: JS" << true << true << QStringList{"STPopup4"};
        QTest::addRow("empty sub-category") << "Menus :: CSS" << true << true << QStringList{"STPopup4", "STPopup6"};
        QTest::addRow("nothing selected") << "" << true << true << QStringList{"STPopup4"};
    }
    void scriptMenu()
    {
        QFETCH(QString, node);
        QFETCH(bool, allowed);
        QFETCH(bool, document);
        QFETCH(QStringList, enabled);
        QTemporaryDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("scripts.dat")),
                         "Menus\r\n\tMenus :: JS\r\n\t\tclock\r\n\t\tempty\r\n\tMenus :: CSS\r\nForms\r\n"));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("clock.jsl")), "<script></script>"));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("empty.jsl")), ""));
        ScriptsPage page(dir.path(), m_prompter, nullptr);
        // These hooks replace the page's own checks for an open document and for allowed scripts.
        page.setDocumentOpenTest([document] { return document; });
        page.setScriptsAllowedTest([allowed] { return allowed; });
        // For the "nothing selected" row, find returns no node, so nothing is selected.
        page.selectNode(page.library().find(node));
        std::unique_ptr<QMenu> menu(page.createTreeMenu());
        QStringList got;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                got << a->objectName();
        QCOMPARE(got, enabled);
        // The add-sub-category entry names the selected category in its text.
        if (node == QLatin1String("Menus"))
            QCOMPARE(menu->findChild<QAction *>(QStringLiteral("STPopup5"))->text(),
                     QStringLiteral("Добавить подкатегорию Menus"));
        // Building the menu must never prompt.
        QVERIFY(m_prompter.questions.isEmpty());
    }

    // A script whose file is gone clears the viewer, so a double click cannot insert the one before.
    void scriptMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(writeAll(dir.filePath(QStringLiteral("scripts.dat")), "A\r\n\tA :: B\r\n\t\there\r\n\t\tgone\r\n"));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("here.jsl")), "text"));
        ScriptsPage page(dir.path(), m_prompter, nullptr);
        page.setDocumentOpenTest([] { return true; });
        QSignalSpy inserted(&page, &ScriptsPage::insertRequested);
        page.selectNode(page.library().find(QStringLiteral("here")));
        QCOMPARE(page.viewerText(), QStringLiteral("text"));
        page.selectNode(page.library().find(QStringLiteral("gone")));
        QCOMPARE(page.viewerText(), QString());
        // The missing file is reported, and the viewer is cleared instead of keeping "text".
        QCOMPARE(m_prompter.texts(), QStringList{"Внимание! Отсутствует файл gone.jsl в каталоге Scripts"});
        emit page.tree()->itemDoubleClicked(page.tree()->currentItem(), 0);
        QCOMPARE(inserted.size(), 0);
        page.selectNode(page.library().find(QStringLiteral("here")));
        emit page.tree()->itemDoubleClicked(page.tree()->currentItem(), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0][0].toString(), QStringLiteral("text"));

        // Deleting asks first; No keeps the node.
        page.selectNode(page.library().find(QStringLiteral("gone")));
        m_prompter.reset();
        // With no answer queued the question is not answered Yes, so the node stays.
        page.removeScript();
        QCOMPARE(m_prompter.texts(), QStringList{"Вы действительно хотите удалить скрипт \"gone\""});
        QVERIFY(page.library().find(QStringLiteral("gone")) >= 0);
        m_prompter.answers << Prompter::Yes;
        page.removeScript();
        QCOMPARE(page.library().find(QStringLiteral("gone")), -1);
        // After a Yes the tree file is rewritten without the removed script.
        QCOMPARE(readAll(page.library().treePath()), QByteArray("A\r\n\tA :: B\r\n\t\there\r\n"));
    }

    // The organisers through their windows: what "Добавить" asks, the buttons' messages, and that
    // only "Ok" writes.
    void utilitiesOrganiser()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Utilites.dat"));
        QVERIFY(writeAll(path, "Old :: /bin/old\r\n"));
        const QString program = dir.filePath(QStringLiteral("tool"));
        QVERIFY(writeAll(program, ""));
        {
            TUtilite form(path, m_prompter, &numbered);
            // The first line starts selected, so it is deselected here before the adds.
            form.list()->item(0)->setSelected(false);
            // Three adds consume these queues. The first picks the program and names it "Tool".
            // The second picks it but gives no name, so the numbered fallback prefix T4062 is
            // used. The third picks nothing and adds nothing.
            m_prompter.openChoices << QStringList{program} << QStringList{program} << QStringList{};
            m_prompter.inputs << QStringLiteral("Tool") << std::nullopt;
            form.add();
            form.add();
            form.add();
            QCOMPARE(m_prompter.dialogsShown.first().title, QStringLiteral("T4063"));
            // The first question is the name prompt of the first add.
            QCOMPARE(m_prompter.questions[0].caption, QStringLiteral("T4060"));
            QCOMPARE(m_prompter.questions[0].text, QStringLiteral("T4061"));
            findChild<QPushButton>(&form, "Separator")->click();
            QCOMPARE(form.lines(), (QStringList{"Old :: /bin/old", "Tool :: " + program, "T4062" + program, "- :: -"}));

            // The buttons act on the first selected line; none selected is the numbered error.
            form.list()->clearSelection();
            m_prompter.reset();
            for (const char *button : {"Up", "Down", "Delete"})
                findChild<QPushButton>(&form, button)->click();
            // Each of the three buttons reports the same numbered error, caption T1 and text T2.
            QCOMPARE(m_prompter.questions.size(), 3);
            QCOMPARE(m_prompter.questions[0].caption, QStringLiteral("T1"));
            QCOMPARE(m_prompter.questions[0].text, QStringLiteral("T2"));
            // Row 1 is "Tool". The first Up moves it to the top, and the second does nothing and
            // reports nothing, so the question count stays at 3.
            form.list()->item(1)->setSelected(true);
            findChild<QPushButton>(&form, "Up")->click();
            findChild<QPushButton>(&form, "Up")->click();
            QCOMPARE(form.lines().first(), "Tool :: " + program);
            // Deleting row 0 leaves nothing selected, with no message.
            findChild<QPushButton>(&form, "Delete")->click();
            QVERIFY(form.list()->selectedItems().isEmpty());
            QCOMPARE(m_prompter.questions.size(), 3);
            // Cancel discards every edit, so the file below still holds its single old line.
            findChild<QPushButton>(&form, "Cancel")->click();
        }
        QCOMPARE(readAll(path), QByteArray("Old :: /bin/old\r\n"));

        TUtilite form(path, m_prompter, &numbered);
        form.show();
        form.model().appendSeparator();
        // A file that cannot be written: reported, and the window keeps the user's edits.
        QVERIFY(QFile::remove(path));
        // Replacing the file with a folder makes Ok's write fail, which is reported with the path
        // while the window stays open with the edits.
        QVERIFY(QDir().mkpath(path));
        m_prompter.reset();
        findChild<QPushButton>(&form, "Ok")->click();
        QCOMPARE(m_prompter.questions.size(), 1);
        QVERIFY(m_prompter.questions[0].text.contains(path));
        QVERIFY(form.isVisible());
        QCOMPARE(form.lines(), (QStringList{"Old :: /bin/old", "- :: -"}));
        // Once the folder is removed, Ok writes the file and closes the window.
        QVERIFY(QDir().rmdir(path));
        findChild<QPushButton>(&form, "Ok")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(readAll(path), QByteArray("Old :: /bin/old\r\n- :: -\r\n"));
    }

    void userHelpIntegrateAndFavorites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("UserHelp.dat"));
        QVERIFY(writeAll(path, ""));
        TFormUserHelp help(path, dir.path(), m_prompter, &numbered);
        // Without UserHelp/integrate.dat, Integrate reports T4085 and adds nothing.
        findChild<QPushButton>(&help, "Integrate")->click();
        QCOMPARE(m_prompter.questions.size(), 1);
        QCOMPARE(m_prompter.questions[0].caption, QStringLiteral("T1"));
        QCOMPARE(m_prompter.questions[0].text, QStringLiteral("T4085"));
        QVERIFY(help.lines().isEmpty());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("UserHelp"))));
        // The integrate file mixes LF and CR LF. Its relative css.chm is joined onto the UserHelp
        // folder, and the separator is copied as it is.
        QVERIFY(writeAll(dir.filePath(QStringLiteral("UserHelp/integrate.dat")), "Guide :: css.chm\n- :: -\r\n"));
        findChild<QPushButton>(&help, "Integrate")->click();
        QCOMPARE(help.lines(),
                 (QStringList{"Guide :: " + dir.filePath(QStringLiteral("UserHelp/css.chm")), "- :: -"}));
        // Integrating changes only the window, and UserHelp.dat stays empty until a save.
        QCOMPARE(readAll(path), QByteArray());

        const QString favorites = dir.filePath(QStringLiteral("Favorites.dat"));
        QVERIFY(writeAll(favorites, "/a b/x.html\r\n"));
        // The lambda stands in for the file picker and returns one path for add.
        TFavorit form(favorites, m_prompter, &numbered, [&] { return QStringList{dir.filePath(QStringLiteral("p.html"))}; });
        form.add();
        findChild<QPushButton>(&form, "Separator")->click();
        form.accept();
        // The favourites are a path list, so the separator is a bare "-". accept writes the old
        // line, the picked path and the separator, each ending in CR LF.
        QCOMPARE(readAll(favorites), "/a b/x.html\r\n" + dir.filePath(QStringLiteral("p.html")).toUtf8() + "\r\n-\r\n");
    }

    // A utility whose program is gone, or does not start, is reported; neither passes as started.
    void launchRefusals()
    {
        QTemporaryDir dir;
        // A missing program is reported as T4064, and false is returned.
        QVERIFY(!EntryLaunch::openChecked(dir.filePath(QStringLiteral("gone")), m_prompter, &numbered));
        QCOMPARE(m_prompter.texts(), QStringList{"T4064"});
        const QString broken = dir.filePath(QStringLiteral("broken"));
        // The file is marked executable but cannot start as a program, so it passes the existence
        // check and fails only at launch.
        QVERIFY(writeAll(broken, QByteArray("\x7f\x45\x4c\x46 not a program", 20)));
        QVERIFY(QFile::setPermissions(broken, QFile::permissions(broken) | QFileDevice::ExeOwner));
        // The start failure is the second report, with caption T1 and text naming the file.
        QVERIFY(!EntryLaunch::openChecked(broken, m_prompter, &numbered));
        QCOMPARE(m_prompter.questions.size(), 2);
        QCOMPARE(m_prompter.questions[1].caption, QStringLiteral("T1"));
        QVERIFY(m_prompter.questions[1].text.contains(broken));
    }

private:
    // A missing widget stops the whole run with its name in the message, so a renamed button fails
    // clearly instead of dereferencing null.
    template <typename W>
    static W *findChild(QWidget *parent, const char *name)
    {
        W *w = parent->findChild<W *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
};

QTEST_MAIN(TestLibraryWindows)
#include "tst_librarywindows.moc"
