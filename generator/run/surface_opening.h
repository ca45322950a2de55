// The surfaces a run is asked for (--utf8, --html, --html-fragment, --atom, --json-feed), their
// files created as the bulletin's are: before the layout writes anything, so that a file that
// cannot be created stops the run with nothing replaced.
#ifndef GENERATOR_RUN_SURFACE_OPENING_H_
#define GENERATOR_RUN_SURFACE_OPENING_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/output/bulletin_file_limit.h"
#include "generator/run/long_options.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"
#include "generator/surfaces/bulletin_surfaces.h"
#include "host/files/delivery.h"

namespace bbs {

// The name of the UTF-8 twin in the working directory.
inline constexpr std::string_view kUtf8TwinName = "NEWS.UTF8.ANS";

bool WantsSurfaces(const GeneratorOptions& options);

// The options that name a file, each as "--name=FILE", with the file's DOS path.
struct NamedFile {
  std::string option;
  std::string path;
};
std::vector<NamedFile> SurfaceFiles(const GeneratorOptions& options);

// What stops a run with the parameter error before anything is read: a --site that is no
// absolute address, or two outputs that name the same file (each other, or the bulletin's own
// files in the working directory). The line for standard error, none when all is well.
std::optional<std::string> SurfaceOptionFault(const RunRequest& request, FileSystem& files);

// Makes the file of a surface at path (a DOS path), to be copied into the copy directory as copy.
using SurfaceFileMaker =
    std::function<std::unique_ptr<OutputFile>(const std::string& path, CopyName copy)>;

// What the request asks for, each file made by make and held to the run's budget, which the
// bulletin's files share; null when it asks for none.
std::unique_ptr<BulletinSurfaces> OpenSurfaces(const RunRequest& request, const RunServices& run,
                                               const SurfaceFileMaker& make,
                                               const std::shared_ptr<WriteBudget>& budget);
// The same, every file created as a member of the run's delivery (the twin copied with the
// bulletin, the others not).
std::unique_ptr<BulletinSurfaces> OpenSurfaces(const RunRequest& request, const RunServices& run,
                                               Delivery& delivery,
                                               const std::shared_ptr<WriteBudget>& budget);

}  // namespace bbs

#endif  // GENERATOR_RUN_SURFACE_OPENING_H_
