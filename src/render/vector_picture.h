#pragma once
// The plot as a vector picture: an SVG document or a one-page PDF the size of the picture.
// Lines and dashes stay strokes, texts stay text (fonts embedded in the PDF) and the dotted
// region is the same dots as on the screen, as one filled shape.

#include "image_encoding.h"
#include "plot_scene.h"

/// True for the formats drawn as vectors (SVG, PDF) rather than encoded from a raster.
bool IsVectorFormat(ImageFormat format);

/// The bytes of the scene's picture as an SVG document (format Svg) or a PDF (format Pdf),
/// one unit per picture pixel at 96 per inch.
EncodedImage DrawVectorPicture(const PlotScene& scene, ImageFormat format);
