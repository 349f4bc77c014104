#include "ImageBuilderFeature.h"

#include "CommandTable.h"
#include "FilePropertiesDialog.h"
#include "InsTager.h"
#include "MainWindow.h"
#include "PictureFilters.h"
#include "SlotsFeature.h"
#include "SourceEditor.h"
#include "TFormImage.h"
#include "TFormJSRollower.h"
#include "Workspace.h"

ImageBuilderFeature::ImageBuilderFeature(MainWindow &window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ImageBuilderFeature"));
    m_pictureDialog.filters = PictureFilters::list();

    CommandTable *commands = m_window.commands();
    commands->add("IImage", "Вставка картинки...", QKeySequence(Qt::ALT | Qt::Key_I),
                  QStringLiteral("Вставка"), [this] { showImageBuilder(); });
    // The rollover lives on the tag panel's "JavaScript" page.
    commands->add("JSRollower", "Вставить переключающуюся (rollower) картинку...", {}, {},
                  [this] { runRollover(); });

    // The window is made with the main window, so that its stored values are read at start-up.
    m_image = new TFormImage(m_window.settings(), m_window.prompter(), m_pictureDialog,
                             m_window.workspace()->openDialog(), &m_window);
    connect(m_image, &TFormImage::insertRequested, this, &ImageBuilderFeature::insert);
    connect(m_image, &TFormImage::slotRequested, this, &ImageBuilderFeature::toSlot3);
    connect(m_image, &TFormImage::propertiesRequested, this,
            [this](const QString &path) { FilePropertiesDialog::ShowPropertiesDialog(path, m_image); });
}

ImageBuilderFeature::~ImageBuilderFeature()
{
    // A window still open when the program ends keeps its options too.
    if (m_image && m_image->isVisible())
        m_image->close();
}

TFormImage *ImageBuilderFeature::imageBuilder() const
{
    return m_image;
}

void ImageBuilderFeature::showImageBuilder()
{
    m_image->show();
    m_image->raise();
    m_image->activateWindow();
}

void ImageBuilderFeature::runRollover()
{
    if (!m_window.workspace()->currentEditor())
        return;
    TFormJSRollower dialog(m_window.prompter(), m_pictureDialog, m_window.workspace()->openDialog(),
                           &m_window);
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ImageBuilderFeature::insert(const QString &text)
{
    SourceEditor *editor = m_window.workspace()->currentEditor();
    if (!editor)
        return;
    editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
    m_window.FocusEditor();
}

void ImageBuilderFeature::toSlot3(const QString &text)
{
    if (auto *slotsFeature = m_window.findChild<SlotsFeature *>())
        slotsFeature->setSlotText(3, text);
}
