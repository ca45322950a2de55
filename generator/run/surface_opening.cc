#include "generator/run/surface_opening.h"

#include <algorithm>
#include <utility>

#include "generator/output/bulletin_file_limit.h"
#include "generator/run/finishing.h"
#include "generator/surfaces/feed_days.h"
#include "generator/surfaces/page_language.h"
#include "host/files/dos_path.h"
#include "host/files/host_names.h"
#include "host/run_error.h"

namespace bbs {
namespace {

// Of a feed being replaced no more is read: its days are a courtesy, not worth a run's memory.
constexpr size_t kFeedReadLimit = 64 * 1024 * 1024;

// An absolute address as RFC 3986 has it: a scheme (a letter, then letters, digits, "+", "-",
// "."), ":", and more, without blanks, control bytes or the characters markup reads.
bool IsAbsoluteAddress(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == address.size()) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = address[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) {
      return false;
    }
  }
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '"' || c == '<' || c == '>') return false;
  }
  return true;
}

// Adds what the feed being replaced at path tells of its days, read by add as far as the limit;
// nothing when it cannot be read (to its end, or the limit), or is not there.
void AddDaysOfOldFeed(FileSystem& files, const std::string& path,
                      void (*add)(const FeedReader&, FeedDays&), FeedDays& days) {
  try {
    auto file = files.OpenInput(path, InputKind::SettingsFile);
    size_t left = kFeedReadLimit;
    add(
        [&](char* buffer, size_t size) -> size_t {
          if (left == 0) return 0;
          const size_t got = file->Read(buffer, std::min(size, left));
          left -= got;
          return got;
        },
        days);
  } catch (const RunError&) {
    // A new feed, or one nobody can read: its entries take their days afresh.
  }
}

}  // namespace

bool WantsSurfaces(const GeneratorOptions& options) {
  return options.utf8 || !SurfaceFiles(options).empty();
}

std::vector<NamedFile> SurfaceFiles(const GeneratorOptions& options) {
  std::vector<NamedFile> named;
  const std::pair<const char*, const std::optional<std::string>*> files[] = {
      {"--html=", &options.html},
      {"--html-fragment=", &options.htmlFragment},
      {"--atom=", &options.atom},
      {"--json-feed=", &options.jsonFeed},
  };
  for (const auto& [option, value] : files) {
    // The command line is UTF-8; the file system takes the names the programs hold.
    if (*value) named.push_back({option + **value, DosNameFromHost(**value)});
  }
  return named;
}

std::optional<std::string> SurfaceOptionFault(const RunRequest& request, FileSystem& files) {
  const GeneratorOptions& options = request.options;
  if (options.site && !IsAbsoluteAddress(*options.site)) {
    return "--site=" + *options.site +
           ": not an absolute web address (such as https://bbs.example.org/)";
  }
  std::vector<NamedFile> outputs = SurfaceFiles(options);
  if (outputs.empty()) return std::nullopt;
  for (const char* own : {"NEWS.ANS", "NEWS.ASC"}) {
    outputs.push_back({"the bulletin's " + std::string(own), request.workDir + own});
  }
  if (options.utf8) {
    outputs.push_back({"the UTF-8 twin", request.workDir + std::string(kUtf8TwinName)});
  }
  for (size_t i = 0; i < outputs.size(); ++i) {
    for (size_t j = i + 1; j < outputs.size(); ++j) {
      if (files.HostName(outputs[i].path) == files.HostName(outputs[j].path)) {
        return outputs[i].option + " and " + outputs[j].option + " name the same file, " +
               files.HostName(outputs[i].path);
      }
    }
  }
  return std::nullopt;
}

std::unique_ptr<BulletinSurfaces> OpenSurfaces(const RunRequest& request, const RunServices& run,
                                               Delivery& delivery,
                                               const std::shared_ptr<WriteBudget>& budget) {
  // Put in place with the bulletin, where they were asked for; only the twin goes to the board.
  return OpenSurfaces(
      request, run,
      [&](const std::string& path, CopyName copy) {
        return delivery.Add(run.files.CreateOutput(path), std::move(copy));
      },
      budget);
}

std::unique_ptr<BulletinSurfaces> OpenSurfaces(const RunRequest& request, const RunServices& run,
                                               const SurfaceFileMaker& make,
                                               const std::shared_ptr<WriteBudget>& budget) {
  const GeneratorOptions& options = request.options;
  if (!WantsSurfaces(options)) return nullptr;
  // Each takes its bytes from the run's budget: it grows with the news as the bulletin does, and
  // faster.
  auto create = [&](const std::string& path, CopyName copy = CopyName::None()) {
    return LimitBulletinFile(make(path, std::move(copy)), DosFileName(path),
                             run.files.HostName(path), budget);
  };
  const ProgramContext& context = run.context;
  const std::string language =
      PageLanguage(context.ReadEnvironment("LC_ALL"), context.ReadEnvironment("LC_MESSAGES"),
                   context.ReadEnvironment("LANG"));
  auto surfaces = std::make_unique<BulletinSurfaces>();
  const BoardDialect board = request.board.profile->codes;
  if (options.utf8) {
    surfaces->AddUtf8Twin(create(request.workDir + std::string(kUtf8TwinName),
                                 BulletinCopyName(request.board.profile->utf8CopyName)),
                          options.sauce ? std::optional(request.today.date) : std::nullopt);
  }
  if (options.html) {
    surfaces->AddHtml(create(DosNameFromHost(*options.html)), HtmlForm::Page, language, board);
  }
  if (options.htmlFragment) {
    surfaces->AddHtml(create(DosNameFromHost(*options.htmlFragment)), HtmlForm::Fragment, language,
                      board);
  }
  if (options.atom || options.jsonFeed) {
    FeedDays known;
    std::unique_ptr<OutputFile> atom, json;
    // Read before the new file is made, which takes nothing from the old one.
    if (options.atom) {
      const std::string path = DosNameFromHost(*options.atom);
      AddDaysOfOldFeed(run.files, path, &AddDaysOfAtomFeed, known);
      atom = create(path);
    }
    if (options.jsonFeed) {
      const std::string path = DosNameFromHost(*options.jsonFeed);
      AddDaysOfOldFeed(run.files, path, &AddDaysOfJsonFeed, known);
      json = create(path);
    }
    const FeedIdentity identity =
        MakeFeedIdentity(run.files.HostName(request.workDir), options.site, language);
    surfaces->AddFeeds(identity, request.today.date, std::move(known), BoardCodes(board),
                       std::move(atom), std::move(json));
  }
  return surfaces;
}

}  // namespace bbs
