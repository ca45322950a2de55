/*
 * Collects output files, closes them all, then hands them to the file system in one call. written_
 * pairs with members_ by index, which is how CopyInto finds the copy name of a written file, so
 * both must keep the order of Add.
 */
#include "host/files/delivery.h"

#include "host/first_failure.h"

namespace bbs {
namespace {

// The door a writer holds: it writes and closes the member, which the delivery keeps.
class MemberDoor : public OutputFile {
 public:
  explicit MemberDoor(OutputFile& member) : member_(member) {}
  void Write(std::string_view bytes) override { member_.Write(bytes); }
  void MarkStamp(uint64_t offset, size_t size) override { member_.MarkStamp(offset, size); }
  void Close() override { member_.Close(); }

 private:
  OutputFile& member_;
};

}  // namespace

std::unique_ptr<OutputFile> Delivery::Add(std::unique_ptr<OutputFile> file, CopyName copy) {
  // Taken before the move empties file; the object itself stays put when members_ grows, so the
  // door's reference holds.
  OutputFile& member = *file;
  members_.push_back(Member{std::move(file), std::move(copy)});
  return std::make_unique<MemberDoor>(member);
}

void Delivery::PutInPlace(FileSystem& files) {
  FirstFailure closing;
  std::vector<OutputFile*> closed;
  for (Member& member : members_) {
    closing.Attempt([&member] { member.file->Close(); });
    closed.push_back(member.file.get());
  }
  // Comes before the file system is called, so a failed close leaves written_ unset and nothing
  // put in place.
  closing.Raise();
  written_ = files.PutInPlace(closed);
}

CopyResult Delivery::CopyInto(FileSystem& files, const std::string& directory) const {
  std::vector<FileCopy> copies;
  for (size_t i = 0; i < members_.size() && i < written_.size(); ++i) {
    if (members_[i].copy.copied())
      copies.push_back(FileCopy{written_[i].get(), members_[i].copy.exact()});
  }
  if (copies.empty()) return CopyResult::SameFile;
  return files.CopyFiles(copies, directory);
}

}  // namespace bbs
