/*
 * Registers the two picture commands and connects both builders to the current document. The image
 * builder window is created once here and reused for every request, while the rollover dialog is
 * built anew on the stack for each run. Text from either ends in insert, which replaces the
 * current editor's selection as one template undo step and gives focus back to the editor; the
 * image window can also send text to slot 3 or open a file's properties.
 */
#include "ImageBuilderFeature.h"

#include "CommandTable.h"
#include "FilePropertiesDialog.h"
#include "InsTager.h"
#include "FeatureHost.h"
#include "PictureFilters.h"
#include "SourceEditor.h"
#include "TFormImage.h"
#include "TFormJSRollower.h"
#include "Workspace.h"

ImageBuilderFeature::ImageBuilderFeature(FeatureHost &host) : QObject(host.window()), m_host(host)
{
    setObjectName(QStringLiteral("ImageBuilderFeature"));
    m_pictureDialog.filters = PictureFilters::list();

    CommandTable *commands = m_host.commands();
    commands->add("IImage", "Вставка картинки...", QKeySequence(Qt::ALT | Qt::Key_I),
                  QStringLiteral("Вставка"), [this] { showImageBuilder(); });
    // The rollover lives on the tag panel's "JavaScript" page.
    commands->add("JSRollower", "Вставить переключающуюся (rollower) картинку...", {}, {},
                  [this] { runRollover(); });

    // The window is made with the main window, so that its stored values are read at start-up.
    m_image = new TFormImage(m_host.settings(), m_host.prompter(), m_pictureDialog,
                             m_host.workspace()->openDialog(), m_host.window());
    connect(m_image, &TFormImage::insertRequested, this, &ImageBuilderFeature::insert);
    connect(m_image, &TFormImage::slotRequested, this, &ImageBuilderFeature::toSlot3);
    connect(m_image, &TFormImage::propertiesRequested, this,
            [this](const QString &path) { FilePropertiesDialog::ShowPropertiesDialog(path, m_image); });
}

// m_image is a QPointer: a builder already destroyed along with the main window reads as null and
// is skipped.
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
    // Without a current editor there is nowhere to put the result, so the dialog is not shown at
    // all.
    if (!m_host.workspace()->currentEditor())
        return;
    TFormJSRollower dialog(m_host.prompter(), m_pictureDialog, m_host.workspace()->openDialog(),
                           m_host.window());
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.text());
}

void ImageBuilderFeature::insert(const QString &text)
{
    // The editor is looked up at insertion time, since the image window outlives documents and may
    // ask with none open.
    SourceEditor *editor = m_host.workspace()->currentEditor();
    if (!editor)
        return;
    // The text passes through InsTager::editorLines before it replaces the selection, and the
    // whole replacement is one undo step of template kind.
    editor->replaceSelection(InsTager::editorLines(text), SourceEditor::UndoTemplate);
    m_host.FocusEditor();
}

void ImageBuilderFeature::toSlot3(const QString &text)
{
    m_host.setSlotText(3, text);
}
