// Making, saving, opening and closing documents.
//
// The file: signature (8 bytes), major and minor version (2 bytes each), body length (8 bytes), the body,
// and the CRC-32 of the body (4 bytes). The body: document type, identifier, version text, then each
// container in order with its name, its kind, its own content, the payload of its extensions and (from
// format 5.8 on) the project flags the container declared; from format 5.9 on, after the containers, a byte
// that says whether the document keeps a tessellated-representation stream of its own, and that stream.

#include "Host/Documents/QORDocumentServices.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "Host/Documents/QORDocPersistencyExits.h"
#include "Host/Documents/QORDocumentChecksum.h"
#include "Host/Documents/QORDocumentError.h"
#include "Host/Documents/QORIContainerStream.h"
#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Documents/QORIProjectFlag.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORSession.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'K', 'V', 'F', 'D', 'O', 'C', 0x1A};
constexpr std::size_t kHeaderSize = 8 + 2 + 2 + 8;
constexpr std::size_t kTrailerSize = 4;

using Reason = QORDocumentError::Reason;

std::map<std::string, QORDocumentServices::ContainerMaker>& Makers() {
  static auto* makers = new std::map<std::string, QORDocumentServices::ContainerMaker>;
  return *makers;
}

/// The open brackets: how deep, and the documents opened inside them that the others have not heard of.
struct Bracket {
  int depth = 0;
  std::vector<std::string> opened;
};
Bracket& OpenBracket() {
  static Bracket bracket;
  return bracket;
}

std::vector<QORDocument_var>& OpenDocuments() {
  static auto* documents = new std::vector<QORDocument_var>;
  return *documents;
}

/// The last file of each document saved or opened in this process, by identifier.
std::map<std::string, QORUnicodeString>& StorageNames() {
  static auto* names = new std::map<std::string, QORUnicodeString>;
  return *names;
}

void KeepStorageName(QORDocument& document, const QORUnicodeString& path) {
  document.SetStorageName(path);
  StorageNames()[document.GetDocId()] = path;
}

bool IsCatalog(const std::string& type) { return type == "QORfct" || type == "feat"; }

/// The containers of each document type, in order.
const std::vector<std::pair<const char*, const char*>>& ContainersOf(const std::string& type) {
  static const std::vector<std::pair<const char*, const char*>> part{{"QORPrtCont", "QORPrtCont"},
                                                                     {"RZLGeom", "RZLGeom"},
                                                                     {"QORMFBRP", "QORMFBRP"},
                                                                     {"QORBRepModeContainer", "QORBRepModeContainer"}};
  static const std::vector<std::pair<const char*, const char*>> features{{"QORFeatCont", "QORFeatCont"}};
  static const std::vector<std::pair<const char*, const char*>> assembly{{"QORProductCont", "QORProductCont"}};
  static const std::vector<std::pair<const char*, const char*>> none;
  if (type == "QORPart" || type == "QORShape") return part;
  if (IsCatalog(type)) return features;
  if (type == "QORAssembly") return assembly;
  return none;
}

std::string NewDocId() {
  static std::mt19937_64 generator{std::random_device{}()};
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                static_cast<unsigned long long>(generator()));
  return text;
}

[[noreturn]] void Fail(Reason reason, const QORUnicodeString& path, const char* detail) {
  QORThrowError<QORDocumentError>(__FILE__, __LINE__, reason, path, QORUnicodeString(detail));
}

QORUnicodeString DetailOf(const QORThrown& thrown) { return thrown->GetMessageText(); }

/// A save that an error of a container stopped: what could not be done, then the error's own message.
[[noreturn]] void FailSave(const QORUnicodeString& path, const char* what, const QORThrown& thrown) {
  QORThrowError<QORDocumentError>(__FILE__, __LINE__, Reason::Unwritable, path,
                                  QORUnicodeString(what) + QORUnicodeString(L": ") + DetailOf(thrown));
}

/// Tells each container of the document, through whichever of its extensions answers, of a step in the life
/// of the document on disk. A status an exit returns is the container's own affair: the document goes on and
/// the other containers hear all the same.
void CallPersistencyExits(const QORDocument& document, HRESULT (QORIDocPersistencyExits::*exit)()) {
  // An exit may add a container to the document: the walk keeps to those there when it began.
  const std::vector<QORContainer_var> containers = document.Containers();
  for (const QORContainer_var& container : containers)
    if (const auto exits = As<QORIDocPersistencyExits>(container.Get())) ((*exits).*exit)();
}

/// The first format that stores the project flags of each container.
constexpr std::uint16_t kFlagsMinor = 8;
/// The first format minor that keeps a document's own representation stream.
constexpr std::uint16_t kPlqStreamMinor = 9;

/// The payload of a container's extensions: through its document stream, else through its classic stream.
HRESULT WritePayload(QORContainer& container, QORStreamWriter& payload, bool& hasPayload) {
  if (QORIContainerStream_var stream = As<QORIContainerStream>(&container)) {
    hasPayload = true;
    return stream->StreamPayload(payload);
  }
  if (QORIStream_var stream = As<QORIStream>(&container)) {
    hasPayload = true;
    std::unique_ptr<QORStreamArea> area;
    const HRESULT status = stream->Write(area);
    if (area) payload.WriteRaw(area->GetBuffer(), area->GetLength());
    return status;
  }
  return S_OK;
}

HRESULT ReadPayload(QORContainer& container, const std::vector<std::uint8_t>& payload, bool& readable) {
  readable = true;
  if (QORIContainerStream_var stream = As<QORIContainerStream>(&container)) {
    QORStreamReader payloadReader(payload);
    return stream->UnstreamPayload(payloadReader);
  }
  if (QORIStream_var stream = As<QORIStream>(&container)) {
    const QORStreamArea area(payload);
    return stream->Read(&area);
  }
  readable = false;
  return S_OK;
}

void WriteProjectFlags(QORContainer& container, QORStreamWriter& body) {
  const auto declaring = As<QORIProjectFlag>(&container);
  const QORListValQORUnicodeString flags = declaring ? declaring->GetProjectFlags() : QORListValQORUnicodeString();
  body.WriteU32(static_cast<std::uint32_t>(flags.Size()));
  for (const QORUnicodeString& flag : flags) body.WriteText(flag);
}

void ReadProjectFlags(QORContainer& container, QORStreamReader& body) {
  // Each flag takes at least its length word.
  const std::uint32_t count = body.ReadCount(4);
  QORListValQORUnicodeString flags;
  for (std::uint32_t index = 0; index < count; ++index) flags.Append(body.ReadUnicode());
  container.SetStoredProjectFlags(std::move(flags));
}

std::vector<std::uint8_t> SerializeBody(QORDocument& document, const QORUnicodeString& path) {
  QORStreamWriter body;
  body.WriteText(document.GetType());
  body.WriteText(document.GetDocId());
  body.WriteText(QORDocumentServices::VersionText());
  body.WriteU32(static_cast<std::uint32_t>(document.Containers().size()));
  for (const QORContainer_var& container : document.Containers()) {
    body.WriteText(container->GetContainerName().Str());
    body.WriteText(container->IsA());
    QORStreamWriter content;
    QORStreamWriter payload;
    bool hasPayload = false;
    HRESULT status = S_OK;
    try {
      status = container->WriteContent(content);
      if (SUCCEEDED(status)) status = WritePayload(*container, payload, hasPayload);
    } catch (const QORThrown& thrown) {
      FailSave(path, "a container could not write its content", thrown);
    }
    if (FAILED(status)) Fail(Reason::Unwritable, path, "a container could not write its content");
    body.WriteBlock(content.Bytes());
    body.WriteU8(hasPayload ? 1 : 0);
    body.WriteBlock(payload.Bytes());
    try {
      WriteProjectFlags(*container, body);
    } catch (const QORThrown& thrown) {
      FailSave(path, "a container could not give its project flags", thrown);
    }
  }
  const std::vector<std::uint8_t>* plq = document.GetStoredPlqStream();
  body.WriteU8(plq ? 1 : 0);
  body.WriteBlock(plq ? *plq : std::vector<std::uint8_t>());
  return body.Take();
}

/// The place beside the target where a save of this process writes first.
std::string SavingPlace(const std::string& target, pid_t process) {
  return target + ".saving-" + std::to_string(process);
}

/// Removes what saves of the target left beside it when their process was killed before the rename: the files
/// of processes that no longer run. A live process's file may be a save under way, and stays.
void RemoveLeftovers(const QORUnicodeString& path) {
  const std::filesystem::path target(path.ConvertToChar());
  const std::string prefix = target.filename().string() + ".saving-";
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code failure;
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator entry(folder, failure), done; !failure && entry != done;
       entry.increment(failure)) {
    const std::string name = entry->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    pid_t process = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    // Only the names a save gives: the number of a process, written as a save writes it.
    if (error != std::errc() || last != digits.data() + digits.size() || process <= 0 ||
        std::to_string(process) != digits)
      continue;
    if (::kill(process, 0) == 0 || errno != ESRCH) continue;
    leftovers.push_back(entry->path());
  }
  for (const std::filesystem::path& leftover : leftovers) std::filesystem::remove(leftover, failure);
}

/// The system's reason for a failed call, to end a detail with.
std::string Because(int error) { return error ? std::string(": ") + std::strerror(error) : std::string(); }

/// Why the file beside the target could not be made: the target's folder is not there, or is no folder; else
/// the system's reason.
std::string WhyNotMade(const std::string& target, int error) {
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (folder.empty()) folder = ".";
  std::error_code failure;
  const std::filesystem::file_type type = std::filesystem::status(folder, failure).type();
  if (error == ENOENT || error == ENOTDIR) {
    if (type == std::filesystem::file_type::not_found) return "the folder " + folder.string() + " does not exist";
    if (type != std::filesystem::file_type::directory && type != std::filesystem::file_type::none)
      return folder.string() + " is not a folder";
  }
  return "the file beside it cannot be made" + Because(error);
}

/// Writes beside the target, flushes to the disk and renames over it.
void WriteFile(const QORUnicodeString& path, const std::vector<std::uint8_t>& bytes) {
  RemoveLeftovers(path);
  const std::string target = path.ConvertToChar();
  const std::string temporary = SavingPlace(target, ::getpid());
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) Fail(Reason::Unwritable, path, WhyNotMade(target, errno).c_str());
  // The reason of the first step that fails: a full disk often shows only at the flush or the close.
  int reason = 0;
  const auto step = [&reason](auto&& call) {
    errno = 0;
    const bool done = call();
    if (!done && reason == 0) reason = errno ? errno : EIO;
    return done;
  };
  const bool written = step([&] { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); }) &&
                       step([&] { return std::fflush(file) == 0; }) &&
                       step([&] { return ::fsync(::fileno(file)) == 0; });
  const bool closed = step([&] { return std::fclose(file) == 0; });
  if (!written || !closed) {
    std::remove(temporary.c_str());
    Fail(Reason::Unwritable, path, ("the file beside it cannot be written" + Because(reason)).c_str());
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    reason = errno;
    std::remove(temporary.c_str());
    Fail(Reason::Unwritable, path, ("the written file cannot take the document's place" + Because(reason)).c_str());
  }
}

std::vector<std::uint8_t> ReadFile(const QORUnicodeString& path) {
  std::ifstream file(path.ConvertToChar(), std::ios::binary);
  if (!file) Fail(Reason::Unreadable, path, "the file cannot be opened");
  // Read by blocks: a copy byte by byte through stream iterators takes a large share of an open.
  std::vector<std::uint8_t> bytes;
  char block[1 << 16];
  do {
    file.read(block, sizeof block);
    bytes.insert(bytes.end(), block, block + file.gcount());
  } while (file);
  if (file.bad()) Fail(Reason::Unreadable, path, "the file cannot be read");
  return bytes;
}

/// Checks the frame of the file and answers the body.
QORStreamReader CheckedBody(const std::vector<std::uint8_t>& bytes, const QORUnicodeString& path,
                            std::uint16_t& fileMinor) {
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
    Fail(Reason::Foreign, path, "");
  if (bytes.size() < kHeaderSize) Fail(Reason::Truncated, path, "The file ends inside its header.");
  QORStreamReader header(bytes.data() + kSignature.size(), kHeaderSize - kSignature.size());
  const std::uint16_t major = header.ReadU16();
  const std::uint16_t minor = header.ReadU16();
  fileMinor = major < QORDocumentServices::kVersionMajor ? 0 : minor;
  const std::uint64_t length = header.ReadU64();
  if (major > QORDocumentServices::kVersionMajor ||
      (major == QORDocumentServices::kVersionMajor && minor > QORDocumentServices::kVersionMinor)) {
    const std::string detail = "Its format is " + std::to_string(major) + "." + std::to_string(minor) +
                               "; this version reads up to " + std::to_string(QORDocumentServices::kVersionMajor) +
                               "." + std::to_string(QORDocumentServices::kVersionMinor) + ".";
    Fail(Reason::Newer, path, detail.c_str());
  }
  const std::size_t available = bytes.size() - kHeaderSize;
  if (length > available || available - length < kTrailerSize)
    Fail(Reason::Truncated, path, "The file is shorter than its header says.");
  if (available - length > kTrailerSize) Fail(Reason::Altered, path, "Bytes follow the end of the document.");
  const std::uint8_t* body = bytes.data() + kHeaderSize;
  QORStreamReader trailer(body + length, kTrailerSize);
  if (trailer.ReadU32() != QORDocumentCrc32(body, static_cast<std::size_t>(length)))
    Fail(Reason::Altered, path, "Its checksum does not match its content.");
  return QORStreamReader(body, static_cast<std::size_t>(length));
}

/// A name of a type, a container or a kind, which the process keeps as a C string: one that a NUL would cut
/// short would be saved as another name.
std::string ReadName(QORStreamReader& body, const QORUnicodeString& path) {
  std::string name = body.ReadText();
  if (name.find('\0') != std::string::npos) Fail(Reason::Malformed, path, "A name holds a NUL.");
  return name;
}

/// Reads the body into a document that nobody else sees yet.
QORDocument_var ReadBody(QORStreamReader& body, const QORUnicodeString& path, std::uint16_t fileMinor) {
  const std::string type = ReadName(body, path);
  const std::string docId = body.ReadText();
  const std::string version = body.ReadText();
  if (docId.empty()) Fail(Reason::Malformed, path, "The document has no identifier.");
  if (QORDocumentServices::FindDocument(docId)) Fail(Reason::Refused, path, "The same document is open already.");
  auto document = QORMake<QORDocument>(type.c_str(), docId);
  document->SetLastSaveVersion(version);
  const std::uint32_t count = body.ReadCount(8);
  for (std::uint32_t index = 0; index < count; ++index) {
    const std::string name = ReadName(body, path);
    const std::string kind = ReadName(body, path);
    QORContainer_var container = QORDocumentServices::MakeContainer(name.c_str(), kind.c_str());
    if (FAILED(document->AddContainer(container))) Fail(Reason::Malformed, path, "A container comes twice.");
    const std::vector<std::uint8_t> content = body.ReadBlock();
    const bool hasPayload = body.ReadU8() != 0;
    const std::vector<std::uint8_t> payload = body.ReadBlock();
    QORStreamReader contentReader(content);
    if (FAILED(container->ReadContent(contentReader))) Fail(Reason::Refused, path, "A container refused its content.");
    if (fileMinor >= kFlagsMinor) ReadProjectFlags(*container, body);
    if (hasPayload) {
      // The payload's reader belongs to another layer: whatever it throws names the container.
      const std::string refused = "The data of the container " + name + " do not decode";
      HRESULT status = S_OK;
      bool readable = true;
      try {
        status = ReadPayload(*container, payload, readable);
      } catch (const QORThrown& thrown) {
        QORThrowError<QORDocumentError>(__FILE__, __LINE__, Reason::Malformed, path,
                                        QORUnicodeString(std::string_view(refused + ": ")) + DetailOf(thrown));
      } catch (const std::exception& failure) {
        Fail(Reason::Malformed, path, (refused + ": " + failure.what()).c_str());
      }
      if (!readable) Fail(Reason::Refused, path, "A container's data has no reader in this application.");
      if (FAILED(status)) Fail(Reason::Refused, path, (refused + ".").c_str());
    }
  }
  if (fileMinor >= kPlqStreamMinor) {
    const bool hasPlq = body.ReadU8() != 0;
    std::vector<std::uint8_t> plq = body.ReadBlock();
    if (hasPlq) document->SetStoredPlqStream(std::move(plq));
  }
  if (!body.AtEnd()) Fail(Reason::Malformed, path, "Content follows the last container.");
  // A document of a known type holds the containers its type makes, of their kinds.
  for (const auto& [name, kind] : ContainersOf(type))
    if (const QORContainer_var container = document->Container(name);
        !container || std::string(container->IsA()) != kind)
      Fail(Reason::Malformed, path, ("The document lacks its container " + std::string(name) + ".").c_str());
  for (const QORContainer_var& container : document->Containers())
    if (FAILED(container->AfterOpen())) Fail(Reason::Refused, path, "A container could not resolve its links.");
  for (const QORContainer_var& container : document->Containers())
    QORLoadModeEvents::ContainerLoaded(document.Get(), container.Get());
  CallPersistencyExits(*document, &QORIDocPersistencyExits::AfterLoad);
  return document;
}

}  // namespace

namespace {
/// Tells the session's listeners that a document came or went.
void AnnounceToSession(QORDocument* document) {
  QORSession* session = QORSession::GetPtrSession();
  GetDefaultCallbackManager(session)->DispatchCallbacks(session->GetDocumentEventName(), session, document);
}
}  // namespace

HRESULT QORDocumentServices::GetDocumentLastSaveVersion(const QORDocument* document, std::string& version) {
  version.clear();
  if (!document) return E_POINTER;
  version = document->LastSaveVersion();
  return S_OK;
}

std::string QORDocumentServices::VersionText() {
  return "<Release>" + std::to_string(kVersionMajor) + "/<Release><ServicePack>" + std::to_string(kVersionMinor) +
         "/<ServicePack>";
}

HRESULT QORDocumentServices::IsCatalogType(const char* type) {
  if (!type) return E_INVALIDARG;
  return IsCatalog(type) ? S_OK : S_FALSE;
}

HRESULT QORDocumentServices::New(const char* type, QORDocument_var& document) {
  document = nullptr;
  if (!type || ContainersOf(type).empty()) return E_INVALIDARG;
  auto made = QORMake<QORDocument>(type, NewDocId());
  for (const auto& [name, kind] : ContainersOf(type)) made->AddContainer(MakeContainer(name, kind));
  CallPersistencyExits(*made, &QORIDocPersistencyExits::AfterNew);
  Register(made);
  AnnounceToSession(made.Get());
  document = made;
  return S_OK;
}

QORDocument_var QORDocumentServices::Open(const QORUnicodeString& path) {
  RemoveLeftovers(path);
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  std::uint16_t fileMinor = 0;
  QORStreamReader body = CheckedBody(bytes, path, fileMinor);
  QORDocument_var document;
  try {
    document = ReadBody(body, path, fileMinor);
  } catch (const QORThrown& thrown) {
    // Nothing stays half open: whatever was read goes with the error.
    if (document) document->CloseContainers();
    if (thrown->IsAKindOf("QORDocumentError")) thrown.Rethrow();
    const Reason reason = thrown->IsAKindOf("QORStreamError") ? Reason::Malformed : Reason::Refused;
    QORThrowError<QORDocumentError>(__FILE__, __LINE__, reason, path, DetailOf(thrown));
  } catch (const std::exception& failure) {
    if (document) document->CloseContainers();
    Fail(Reason::Malformed, path, failure.what());
  }
  KeepStorageName(*document, path);
  Register(document);
  if (OpenBracket().depth > 0)
    OpenBracket().opened.push_back(document->GetDocId());
  else
    AnnounceOpened(document);
  return document;
}

void QORDocumentServices::AnnounceOpened(const QORDocument_var& document) {
  for (const QORDocument_var& open : OpenDocuments())
    if (open != document)
      for (const QORContainer_var& container : open->Containers()) container->DocumentOpened(document.Get());
  // The session hears of the document once what points into it is found again.
  AnnounceToSession(document.Get());
}

void QORDocumentServices::StartOpenBracket() { ++OpenBracket().depth; }

void QORDocumentServices::EndOpenBracket() {
  Bracket& bracket = OpenBracket();
  if (bracket.depth == 0 || --bracket.depth > 0) return;
  const std::vector<std::string> opened = std::move(bracket.opened);
  bracket.opened.clear();
  for (const std::string& docId : opened)
    if (const QORDocument_var document = FindDocument(docId)) AnnounceOpened(document);
}

int QORDocumentServices::IsInOpenBracket() { return OpenBracket().depth > 0 ? 1 : 0; }

HRESULT QORDocumentServices::Open(QORIDocId* identifier, QORDocument_var& document, int) {
  document = {};
  if (!identifier) return E_FAIL;
  const std::string docId = identifier->GetIdentifier();
  if ((document = FindDocument(docId))) return S_OK;
  const QORUnicodeString path = identifier->GetStorageName();
  if (path.IsEmpty()) return E_FAIL;
  const bool wasOpen = static_cast<bool>(FindDocumentByPath(path));
  QORDocument_var opened;
  if (FAILED(OpenDocument(path, nullptr, 1, opened))) return E_FAIL;
  if (opened->GetDocId() != docId) {
    // Another document was saved over the file since: it is not the one asked for.
    if (!wasOpen) Close(opened);
    return E_FAIL;
  }
  document = opened;
  return S_OK;
}

HRESULT QORDocumentServices::OpenDocument(const QORUnicodeString& path, const char* type, int reuse,
                                          QORDocument_var& document) {
  document = {};
  if (reuse)
    if (QORDocument_var open = FindDocumentByPath(path); open && (!type || open->IsAKindOf(type))) {
      document = open;
      return S_OK;
    }
  QORDocument_var opened;
  try {
    opened = Open(path);
  } catch (const QORThrown&) {
    return E_FAIL;
  }
  if (type && !opened->IsAKindOf(type)) {
    Close(opened);
    return E_FAIL;
  }
  document = opened;
  return S_OK;
}

QORDocument_var QORDocumentServices::FindDocumentByPath(const QORUnicodeString& path) {
  if (path.IsEmpty()) return {};
  for (const QORDocument_var& document : OpenDocuments())
    if (document->StorageName() == path) return document;
  return {};
}

void QORDocumentServices::SaveAsNew(const QORDocument_var& document, const QORUnicodeString& path) {
  if (!document || !document->IsOpen()) Fail(Reason::Unwritable, path, "The document is not open.");
  const std::string previous = document->docId_;
  document->docId_ = NewDocId();
  try {
    SaveAs(document, path);
  } catch (const QORThrown&) {
    document->docId_ = previous;
    throw;
  }
}

void QORDocumentServices::Save(const QORDocument_var& document) {
  if (!document || !document->IsOpen()) Fail(Reason::Unwritable, QORUnicodeString(), "The document is not open.");
  if (document->StorageName().IsEmpty())
    Fail(Reason::Unwritable, QORUnicodeString(), "The document has never been saved and has no file.");
  SaveAs(document, document->StorageName());
}

void QORDocumentServices::SaveAs(const QORDocument_var& document, const QORUnicodeString& path) {
  if (!document || !document->IsOpen()) Fail(Reason::Unwritable, path, "The document is not open.");
  if (path.IsEmpty()) Fail(Reason::Unwritable, path, "No file was given.");
  try {
    CallPersistencyExits(*document, &QORIDocPersistencyExits::BeforeSave);
  } catch (const QORThrown& thrown) {
    FailSave(path, "a container could not prepare the save", thrown);
  }
  const std::vector<std::uint8_t> body = SerializeBody(*document, path);
  QORStreamWriter file;
  file.WriteRaw(kSignature.data(), kSignature.size());
  file.WriteU16(kVersionMajor);
  file.WriteU16(kVersionMinor);
  file.WriteU64(body.size());
  file.WriteRaw(body.data(), body.size());
  file.WriteU32(QORDocumentCrc32(body.data(), body.size()));
  WriteFile(path, file.Bytes());
  KeepStorageName(*document, path);
  document->lastSaveVersion_ = VersionText();
  CallPersistencyExits(*document, &QORIDocPersistencyExits::AfterSave);
  // Documents asked to be saved along, when they have a file of their own.
  for (const std::string& docId : document->DocumentsToSave())
    if (QORDocument_var other = FindDocument(docId); other && !other->StorageName().IsEmpty())
      SaveAs(other, other->StorageName());
}

void QORDocumentServices::Close(const QORDocument_var& document) {
  if (!document || !document->IsOpen()) return;
  QORDocument_var kept = document;
  CallPersistencyExits(*kept, &QORIDocPersistencyExits::BeforeClose);
  std::erase_if(OpenDocuments(), [&](const QORDocument_var& open) { return open == kept; });
  QORChangeComponentState(kept.Get(), QORComponentState::Live, QORComponentState::Removed, nullptr);
  QORLoadModeEvents::DocumentRemoved(kept.Get());
  kept->CloseContainers();
  AnnounceToSession(kept.Get());
}

QORDocument_var QORDocumentServices::FindDocument(const std::string& docId) {
  for (const QORDocument_var& document : OpenDocuments())
    if (document->GetDocId() == docId) return document;
  return {};
}

QORUnicodeString QORDocumentServices::LastStorageName(const std::string& docId) {
  const auto found = StorageNames().find(docId);
  return found != StorageNames().end() ? found->second : QORUnicodeString();
}

std::vector<QORDocument_var> QORDocumentServices::ListOpenDocuments() { return OpenDocuments(); }

void QORDocumentServices::RegisterContainerKind(const char* lateType, ContainerMaker maker) {
  if (lateType) Makers()[lateType] = std::move(maker);
}

void QORDocumentServices::UnregisterContainerKind(const char* lateType) {
  if (lateType) Makers().erase(lateType);
}

QORContainer_var QORDocumentServices::MakeContainer(const char* name, const char* lateType) {
  auto found = Makers().find(lateType ? lateType : "");
  if (found != Makers().end()) return found->second(name);
  return QORMake<QORContainer>(name, lateType);
}

void QORDocumentServices::Register(const QORDocument_var& document) { OpenDocuments().push_back(document); }
