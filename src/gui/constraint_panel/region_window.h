#pragma once
// The "区域信息" window: the feasible region's own numbers (optimise/region_text.h) as the
// text lumeqa-cli --region writes, with "复制" putting it on the clipboard. A tool window
// over the main one, made when first opened; it needs no solve and follows every change of
// the rows while it exists (Esc closes it).

class QPlainTextEdit;
class QPushButton;
struct Workspace;

/// The menu item: opens the window (or brings it to the front), filled.
void OnRegionClicked(Workspace& ws);

/// Fills the window again when the rows differ from those it shows.
void RefreshRegion(Workspace& ws);

/// "复制": the window's text on the clipboard, a line each.
void CopyRegion(Workspace& ws);

/// The window's parts, for the handlers and for tests.
struct RegionParts {
    QPlainTextEdit* text = nullptr;
    QPushButton* copy = nullptr;
};
RegionParts RegionPartsOf(const Workspace& ws);
