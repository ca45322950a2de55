// The five layouts, attached to the driver in one place.
#ifndef GENERATOR_LAYOUTS_LAYOUTS_H_
#define GENERATOR_LAYOUTS_LAYOUTS_H_

#include "common/news_config.h"
#include "generator/layouts/output_mode.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"

namespace bbs {

using LayoutFunction = void (*)(const NewsConfig& config, NewsTextReader& reader,
                                const TitleLine& first_title, OutputSet& output);

// The layout of a mode.
LayoutFunction LayoutFor(OutputMode mode);

// All five match LayoutFunction, so a changed parameter list must change there and in each of
// them.
void WriteStandardFormLayout(const NewsConfig&, NewsTextReader&, const TitleLine&, OutputSet&);
// Holds a pointer to the title line while its item is written, so the first title must live at
// least that long.
void WriteContinuousFormLayout(const NewsConfig&, NewsTextReader&, const TitleLine&, OutputSet&);
// Writes the file header again before each item, where the continuous form writes it once at the
// top.
void WriteFullScreenLayout(const NewsConfig&, NewsTextReader&, const TitleLine&, OutputSet&);
void WriteWindowedLayout(const NewsConfig&, NewsTextReader&, const TitleLine&, OutputSet&);
void WriteShadowedLayout(const NewsConfig&, NewsTextReader&, const TitleLine&, OutputSet&);

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_LAYOUTS_H_
