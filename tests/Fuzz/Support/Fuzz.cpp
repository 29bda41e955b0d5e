/*
 * Puts input bytes into files, opens them in the host and stops the process when something other
 * than an allowed refusal comes out. Host calls on damaged input run under Decode, and
 * OpenAndSaveAgain nests it so that opening, updating, resolving and saving have their own lists
 * of allowed errors. The live part, the saved part, the work folder and the seed registry are made
 * on first use and shared by later calls. Of these, the live part is thrown away and made again
 * once enough features have been counted in it.
 */
#include "tests/Fuzz/Support/Fuzz.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

namespace Fuzz {

namespace {

std::string Describe(const QORThrown& thrown) {
  return std::string(thrown->IsA()) + ": " + thrown->GetMessageText().ConvertToChar();
}

// An empty list allows nothing, since any_of over an empty range is false: a Decode called without
// a list faults on any host error.
bool IsAllowed(const QORThrown& thrown, std::initializer_list<const char*> allowed) {
  return std::any_of(allowed.begin(), allowed.end(), [&](const char* kind) { return thrown->IsAKindOf(kind); });
}

}  // namespace

// An empty input gives an empty vector without reading `data`, which may then be null.
Bytes BytesOf(const std::uint8_t* data, std::size_t size) { return size ? Bytes(data, data + size) : Bytes(); }
Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::filesystem::path& WorkDir() {
  static const std::filesystem::path folder = [] {
    const char* root = std::getenv("QOR_TEST_TMP");
    const auto base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers that run side by side out of each other's files. A folder left
    // by an earlier process with the same id is emptied here, once, before anything is written.
    auto made = base / ("Fuzz." + std::to_string(::getpid()));
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

void Fault(const std::string& what) {
  std::fprintf(stderr, "\n*** fault: %s\n", what.c_str());
  std::fflush(stderr);
  // abort does not unwind, so a Fault raised inside a decoding cannot be caught by the handlers of
  // Decode around it.
  std::abort();
}

// An allowed error is swallowed and the call returns normally, so the caller must see from its own
// results whether anything was decoded. Where calls are nested, the inner list decides first, and
// the outer one meets just what is thrown outside the inner call.
void Decode(const std::function<void()>& decoding, std::initializer_list<const char*> allowed) {
  try {
    decoding();
  } catch (const QORThrown& thrown) {
    if (!IsAllowed(thrown, allowed)) Fault("an error escaped the decoder: " + Describe(thrown));
  } catch (const std::exception& failure) {
    Fault(std::string("an exception escaped the decoder: ") + failure.what());
  } catch (...) {
    Fault("an exception of no known class escaped the decoder");
  }
}

LivePart::LivePart() {
  // Each step is followed by an update because the next one picks its edge or face by a point on
  // the built result. On this 100 x 50 x 20 pad, (50, 0, 20) is the middle of a long top edge, and
  // (50, 25, 20) the centre of the top face.
  pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
  part.Update();
  face = part.Reference(pad.FaceAt({50, 25, 20}));
  // This edge is looked up on the last shape, the fillet's result, while the face above comes from
  // the pad itself.
  edge = part.Reference(part.LastShape().EdgeAt({100, 25, 20}));
  part.Update();
}

QORBaseUnknown_var LivePart::PadContext() const { return pad.Spec(); }

Bytes LivePart::LinkOf(const QORMathPoint& point) const {
  const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
  QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
  QORBrpScope* scope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  // The face's cell is decoded in the pad's own scope, and the resulting access gives the link's
  // bytes. The flag returned beside them is dropped.
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt(point).cell)), scope, MfSelectInitReuse);
  _SEQUENCE_octet octets;
  std::uint8_t flag = 0;
  QORMfSymbolicLinkServices::GetIdentifier(access, octets, flag);
  return octets;
}

namespace {

constexpr int kMadeBeforeRenewal = 500;
int madeInLive = 0;

// Never destroyed at exit: the statics its making filled go before it would.
LivePart* live = nullptr;

}  // namespace

LivePart& Live() {
  if (!live) live = new LivePart;
  return *live;
}

void MadeInLive() {
  // The first 499 calls just count; the 500th deletes the part and resets the count, and the next
  // Live() builds another. A reference got from Live() before this call may dangle after it.
  if (++madeInLive < kMadeBeforeRenewal) return;
  madeInLive = 0;
  delete live;
  live = nullptr;
}

namespace {

struct Saved {
  Bytes file;
  std::vector<std::string> referenceNames;
};

const Saved& TheSaved() {
  static const Saved saved = [] {
    Saved made;
    Workbench::Part part;
    // A 60 x 40 x 10 pad with a hole of radius 5 at its centre. The references below take the side
    // face at y = 0 and the top edge at x = 60, and their names are kept so that they can be found
    // again in a reopened file.
    const auto base = part.Pad(Workbench::Rectangle(60, 40).Circle(30, 20, 5), 10);
    part.Update();
    for (const Workbench::Element& element : {base.FaceAt({30, 0, 5}), base.EdgeAt({60, 20, 10})})
      made.referenceNames.push_back(part.Reference(element).Name());
    part.Update();
    const auto path = WorkDir() / "saved.part";
    part.Save(path.string());
    made.file = ReadBytes(path);
    std::filesystem::remove(path);
    return made;
  }();
  return saved;
}

}  // namespace

const Bytes& SavedFile() { return TheSaved().file; }
const std::vector<std::string>& SavedReferenceNames() { return TheSaved().referenceNames; }

Bytes SavedSection(const std::string& name) {
  return QORTestSupport::SectionBytes(QORTestSupport::DocumentBody(SavedFile()), name);
}

Bytes SavedFileWithSection(const std::string& name, const Bytes& bytes) {
  // The undamaged body is extracted once and stays const, so a section replaced for one input does
  // not carry over to the next.
  static const Bytes body = QORTestSupport::DocumentBody(SavedFile());
  return QORTestSupport::Resealed(QORTestSupport::WithSection(body, name, bytes));
}

void OpenAndSaveAgain(const Bytes& file) {
  const auto path = WorkDir() / "damaged.part";
  const auto copy = WorkDir() / "resaved.part";
  WriteBytes(path, file);
  // A copy left by the previous input must go, or it could be taken for this one's.
  std::filesystem::remove(copy);
  // Other documents, such as the live part's, may be open already; the check at the end reports
  // just those that were not in this list.
  const std::vector<QORDocument_var> before = QORDocumentServices::ListOpenDocuments();
  bool saved = false;
  Decode(
      [&] {
        try {
          Workbench::Part opened = Workbench::Part::Open(path.string());
          // A part whose update is refused still goes on to its references and to the save.
          Decode([&] { opened.Update(); }, {"QORError"});
          for (const std::string& name : SavedReferenceNames())
            Decode(
                [&] {
                  if (const Workbench::Reference reference = opened.FindReference(name)) reference.Cells();
                },
                {"QORError"});
          Decode(
              [&] {
                opened.Save(copy.string());
                // Set after Save has returned, so a refused save skips the reopening below.
                saved = true;
              },
              {"QORDocumentError"});
        } catch (const std::invalid_argument&) {
          // A document that holds no part.
        }
      },
      {"QORDocumentError"});
  // Outside Decode on purpose: the host wrote this file itself, so even a document error, allowed
  // for the damaged input, is a fault here.
  if (saved) try {
      Workbench::Part again = Workbench::Part::Open(copy.string());
    } catch (const QORThrown& thrown) {
      Fault("the copy that the opened part saved does not open: " + Describe(thrown));
    } catch (const std::invalid_argument& refusal) {
      Fault(std::string("the copy that the opened part saved holds no part: ") + refusal.what());
    }
  std::string open;
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments())
    if (std::find(before.begin(), before.end(), document) == before.end())
      open += " " + std::string(document->GetType()) + ":" + document->GetDocId();
  if (!open.empty()) Fault("a document was left open:" + open);
}

// Stores the maker without running it, so that static Seeds objects build no part at start-up. A
// second registration for the same target replaces the first.
Seeds::Seeds(const char* target, std::function<SeedList()> make) { AllSeeds()[target] = std::move(make); }

std::map<std::string, std::function<SeedList()>>& AllSeeds() {
  // A function-local static, because Seeds objects in other source files register during static
  // initialization, whose order between files is not fixed.
  static std::map<std::string, std::function<SeedList()>> seeds;
  return seeds;
}

}  // namespace Fuzz
