// The files of one run that reach their places together.
//
// A run writes several files (the bulletin's NEWS.ANS and NEWS.ASC, and whatever else it makes
// from the same news) and the board must never show some of them new beside others old. A
// Delivery is that set: each file joins it when it is created, is written through the door that
// Add gives back, and takes its place with all the others at PutInPlace, both or neither. The
// members that are to be copied into the copy directory are copied from the files as written, all
// of them or none, at CopyInto. A delivery dropped before PutInPlace (a run that stops on an
// error) drops every new file: every old one stays as it was.
//
//   Delivery delivery;
//   auto ansi = delivery.Add(files.CreateOutput(work + "NEWS.ANS"), CopyName::Own());
//   auto plain = delivery.Add(files.CreateOutput(work + "NEWS.ASC"), CopyName::Own());
//   auto page = delivery.Add(files.CreateOutput(html_path));  // put in place, not copied
//   ... write through ansi, plain and page ...
//   delivery.PutInPlace(files);                          // raises RunError, nothing replaced
//   CopyResult copied = delivery.CopyInto(files, copy_directory);
//
// Adding a file to what a run delivers is one more Add: the order of the members is the order
// in which failures are met and copies are made.
#ifndef HOST_FILES_DELIVERY_H_
#define HOST_FILES_DELIVERY_H_

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/files/file_system.h"

namespace bbs {

// Whether a member of a delivery is copied into the copy directory, and under which name.
class CopyName {
 public:
  // Stays where it was written.
  static CopyName None() { return CopyName(false, {}); }
  // Under its own name, replacing the file there that DOS would take for it, whatever its case.
  static CopyName Own() { return CopyName(true, {}); }
  // Under name, spelt exactly so: a file there whose name differs only in case is left alone.
  static CopyName Exact(std::string name) { return CopyName(true, std::move(name)); }

  bool copied() const { return copied_; }
  // Empty for Own.
  const std::string& exact() const { return exact_; }

 private:
  CopyName(bool copied, std::string exact) : copied_(copied), exact_(std::move(exact)) {}
  bool copied_;
  std::string exact_;
};

class Delivery {
 public:
  Delivery() = default;
  // A delivery moves with its members; the doors given out still lead to them.
  Delivery(Delivery&&) = default;
  Delivery& operator=(Delivery&&) = default;

  // Makes file, a new file of the file system that PutInPlace is given, a member. Gives back
  // the door to write it through: closing the door closes the file, dropping the door leaves the
  // file in the delivery. A door leads to its member only while the delivery holds it: the
  // writers go before the delivery does.
  std::unique_ptr<OutputFile> Add(std::unique_ptr<OutputFile> file,
                                  CopyName copy = CopyName::None());

  // Closes every member (each one, the first failure raised after), then puts them all in place
  // together (FileSystem::PutInPlace). Raises RunError on failure; every old file then stands as
  // it was.
  void PutInPlace(FileSystem& files);

  // After PutInPlace: copies the members that are copied into directory, all or none
  // (FileSystem::CopyFiles). SameFile when there is nothing to copy.
  CopyResult CopyInto(FileSystem& files, const std::string& directory) const;

  // After PutInPlace: the members as written, in the order they were added.
  const std::vector<std::unique_ptr<WrittenFile>>& written() const { return written_; }

 private:
  struct Member {
    std::unique_ptr<OutputFile> file;
    CopyName copy;
  };
  std::vector<Member> members_;
  std::vector<std::unique_ptr<WrittenFile>> written_;
};

}  // namespace bbs

#endif  // HOST_FILES_DELIVERY_H_
