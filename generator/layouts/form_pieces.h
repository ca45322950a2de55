// The pieces of the form layouts: the title field, the title box (a double rule above and below
// the title) and the body row of the standard form (/2), which the full screen (/3) and shadowed
// (/5) layouts use unchanged.
#ifndef GENERATOR_LAYOUTS_FORM_PIECES_H_
#define GENERATOR_LAYOUTS_FORM_PIECES_H_

#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/layouts/body_row.h"
#include "generator/output/output_set.h"
#include "generator/output/placed_line.h"
#include "generator/reading/news_text_reader.h"
#include "generator/reading/reading_loop.h"

namespace bbs {

// The 69-character title field: a first title cut to 75, centred in 75, its first 69 characters;
// a later title cut to 62, centred in 69, brought to exactly 69.
PlacedLine MakeFormTitleField(std::string_view title, bool first_item);

// The heading of the item in hand, as the form layouts show it: the title field and the date,
// which the title box cuts to what its tab holds. Its strings keep their room from item to item.
class FormHeading {
 public:
  FormHeading() = default;
  FormHeading(const FormHeading&) = delete;  // the field points into the title held here
  FormHeading& operator=(const FormHeading&) = delete;

  void Prepare(const TitleLine& line, bool first_item);
  const PlacedLine& titleField() const { return titleField_; }
  // The title line prepared, while the item is written.
  const TitleLine& line() const { return *line_; }
  const std::string& date() const { return date_; }
  // Once shown, the date is gone; the next title line brings its own.
  void ClearDate() { date_.clear(); }

 private:
  std::string title_;
  const TitleLine* line_ = nullptr;
  PlacedLine titleField_;  // in title_
  std::string date_;
};

// The title boxes, their fixed pieces put together once from the colour pairs.
class TitleBoxes {
 public:
  explicit TitleBoxes(const OutputSet& output);
  // Box top, title row, box bottom (with the date, cut to 18, when not empty) and an empty row.
  // Returns how many characters of date the box shows.
  size_t WriteTitleBox(OutputSet& output, const PlacedLine& title_field,
                       std::string_view date) const;

 private:
  std::string top_, plainTop_;
  std::string titleBefore_, titleAfter_, plainTitleBefore_, plainTitleAfter_;
  std::string bottom_, plainBottom_;
  std::string dateBefore_, dateAfter_, plainDateBefore_, plainDateAfter_;
  std::string rules_;  // the most the rest of a dated bottom edge takes, before its corner
  std::string corner_, plainCorner_;
};
// The body rows: the line centred in 69, rendered, five-column margins in the text colour. The
// pieces around the line are put together once, from the colour pairs and textBack.
class FormBodyRows {
 public:
  FormBodyRows(const OutputSet& output, const NewsConfig& config);
  // Returns how many characters of the line's text the row shows.
  size_t WriteFormBodyRow(OutputSet& output, const ShownLine& body_line) const;

 private:
  BodyRowFrame frame_;
  // A field rounded down to 68 gets one more blank on the right, so the row stays 79 wide.
  BodyRowFrame narrowFrame_;
  CodeReplacements replacements_;
};

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_FORM_PIECES_H_
