#pragma once
// What the fuzz targets share: the parts their inputs come from, the frame of a document file made good around
// damaged bytes, and the rule that a decoding either decodes or refuses with the decoder's own error. Anything
// else (another error escaping, a part that opens but saves a copy that does not, a document left open) stops
// the process, naming the fault, so that the fuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestDocumentFrame.h"

namespace Fuzz {

using QORTestSupport::Bytes;

Bytes BytesOf(const std::uint8_t* data, std::size_t size);
Bytes BytesOf(const std::string& text);
std::string TextOf(const Bytes& bytes);

using QORTestSupport::ReadBytes;
using QORTestSupport::WriteBytes;

/// A folder of the process's own for the files a target writes, emptied when first asked for.
const std::filesystem::path& WorkDir();

/// Stops the process with the fault said on the error stream.
[[noreturn]] void Fault(const std::string& what);

/// Runs a decoding: an error of one of the `allowed` classes (the decoder's own refusal) is taken, anything
/// else that escapes is a fault.
void Decode(const std::function<void()>& decoding, std::initializer_list<const char*> allowed = {});

/// A live part kept open for the process: a pad with a filleted edge and references to one of its faces and
/// to an edge of the fillet's result. Labels, links and naming references are resolved in it.
struct LivePart {
  LivePart();
  Workbench::Part part;
  Workbench::Feature pad, fillet;
  Workbench::Reference face, edge;
  /// The pad, as the context that labels and links are resolved in.
  QORBaseUnknown_var PadContext() const;
  /// The symbolic link to the pad's face through `point`.
  Bytes LinkOf(const QORMathPoint& point) const;
};
LivePart& Live();
/// Counts a feature that an input made in the live part. What inputs make stays in its container, so after a
/// few hundred the live part is made anew: its memory stays level over a long run.
void MadeInLive();

/// The file of a small saved part (a pad with a hole through it and two references), made once a process, and the names
/// of its references.
const Bytes& SavedFile();
const std::vector<std::string>& SavedReferenceNames();

/// A block of the saved part's body (see QORTestSupport::DocumentSections for the names), and the saved
/// part's file with that block replaced, its length and the file's checksum made good.
Bytes SavedSection(const std::string& name);
Bytes SavedFileWithSection(const std::string& name, const Bytes& bytes);

/// Opens a part file, updates it, resolves the saved part's references and saves it; the copy it saved must
/// open again. A refusal is a document error (or the builder's refusal of a document without a part) at
/// opening and a document error at saving; a modeller error of the update is the part's own. Nothing it
/// opened stays open.
void OpenAndSaveAgain(const Bytes& file);

/// Seeds of a target: named inputs, written by the seed generator into the target's corpus folder.
using SeedList = std::vector<std::pair<std::string, Bytes>>;
struct Seeds {
  Seeds(const char* target, std::function<SeedList()> make);
};
/// Every target's seeds, by target.
std::map<std::string, std::function<SeedList()>>& AllSeeds();

}  // namespace Fuzz
