#include "export/save_button.h"

#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "plot/plot_inputs.h"
#include "plot_image_save.h"

#include <QImage>

#include <optional>

namespace {
// The save dialog as the window design sets it up; PNG and the vector pictures come after the
// design's own two, so BMP stays the default.
const QString kSaveFilter = QStringLiteral(
    "bmp文件|*.bmp|jpg文件|*.jpg|PNG图像|*.png|SVG矢量图|*.svg|PDF文档|*.pdf");
const QString kInitialName = QStringLiteral("函数图像");
const QString kDefaultExtension = QStringLiteral("*.bmp");
const QString kErrorCaption = QStringLiteral("错误提示");
} // namespace

void OnSavePictureClicked(Workspace& ws) {
    // The picture is taken before the dialog opens: it is the plot the user pressed save on.
    const PlotScene scene = PlotSceneOf(ws);
    const QImage image = PlotRasterForSave(ws, scene);

    const std::optional<QString> fileName =
        ws.dialogs->SaveFileName(FileKind::Picture, kSaveFilter, kInitialName, kDefaultExtension);
    if (!fileName)
        return;

    const FileSaveResult result =
        SavePlotPicture(scene, image, *fileName, SaveFormatForName(*fileName));
    if (!result.ok())
        ws.dialogs->Message(result.error, kErrorCaption);
}
