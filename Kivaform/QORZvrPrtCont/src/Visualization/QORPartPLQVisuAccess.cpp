// The tessellated-representation bytes of a part document: the stored bytes or old streams read, or
// computed under the display settings, the buffer, and the state of the stored bytes.

#include "Kivaform/QORZvrPrtCont/QORPartPLQVisuAccess.h"

#include <utility>

#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORIPartDoc.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Visualization/QORIPLQServices.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORPlqStream.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

// Supplies a part's representation bytes from the buffer, from the document's streams or by
// tessellating the part. GetPLQ chooses the route by mode: Compute at once, or FromStored, which
// reads and may adapt the bytes, or fall back on Compute. Results in memory land in buffer_, and
// the pointers handed out lead into it, so they hold only until it is refilled or freed. A file
// path or storage has to be set before Generate runs, since it sends the output there instead.
QOR_REGISTER(QORPartPLQVisuAccess)
    .Kind(2)
    .Extends("QORPart", "QORShape")
    .Component("Kivaform")
    .Answers<QORIPLQVisuAccess, QORIZviPartPLQInfos>();

namespace {

// Like the three switches below, tested once and then kept, so only the variable's presence at the
// first call counts, not its value.
bool NoShowPlq() {
  static const bool set = QORGetEnv("ZVUI_NOSHOW_PLQ") != nullptr;
  return set;
}
bool NoCachePlq() {
  static const bool set = QORGetEnv("NO_CACHE_PLQ") != nullptr;
  return set;
}
bool NoLoadPlq() {
  static const bool set = QORGetEnv("NO_LOAD_PLQ") != nullptr;
  return set;
}
bool OldPlqStream() {
  static const bool set = QORGetEnv("ZVUI_OLD_PLQ") != nullptr;
  return set;
}

/// Settings of a representation of lines only, without and with level of detail.
constexpr std::uint32_t kLineicSettings = 22;
constexpr std::uint32_t kLineicSettingsWithDetail = 23;
constexpr std::uint32_t kNoShowBit = 8;

/// The first document version whose stored representations are read.
constexpr int kRecentMajor = 5;
constexpr int kRecentMinor = 7;

/// The modes of GetPLQ.
constexpr int kFresh = 1;
constexpr int kIntoStream = 2;
constexpr int kStoredIfRecent = 4;
constexpr int kStoredForSettings = 8;
constexpr int kStoredElseFresh = 16;
constexpr int kStoredIfLoaded = 32;
/// The fallback of a transform that produced bytes it could not finish.
constexpr int kTransformFallback = 12;

constexpr const char* kSpecContainer = "QORPrtCont";

/// Puts a host switch back when the computation ends, whichever way.
class SwitchRestorer {
 public:
  // The old value is saved in the initializer list, before the body sets the new one; the other
  // order would restore the new value.
  SwitchRestorer(int (*get)(), void (*set)(int), int value) : set_(set), saved_(get()) { set(value); }
  ~SwitchRestorer() { set_(saved_); }
  // A copy would put the switch back a second time, perhaps over a later setting.
  SwitchRestorer(const SwitchRestorer&) = delete;
  SwitchRestorer& operator=(const SwitchRestorer&) = delete;

 private:
  void (*set_)(int);
  int saved_;
};

/// The geometry container of the part's document, which the document's services take as the factory of
/// the representation's geometry.
QORGeoFactory_var GeometryFactoryOf(const QORBaseUnknown_var& exported) {
  return As<QORGeoFactory>(QORMfBRepUtils::GetGeoContainer(exported));
}

/// Whether the document shows its part from the stored B-rep data: its specification container is loaded
/// light, the features not at hand.
bool IsInBRepMode(QORDocument* document) {
  const auto loadMode = As<QORILoadMode>(QORBaseUnknown_var(document));
  int state = QORNotLoaded;
  // A load state that cannot be obtained counts as not light.
  return loadMode && SUCCEEDED(loadMode->GetContainerLoadState(kSpecContainer, state)) && state == QORLoadedLight;
}

}  // namespace

std::uint32_t QORPartPLQVisuAccess::DisplaySettings() {
  std::uint32_t settings = QORPlqDisplaySettings::IsLevelOfDetailOn() ? 55 : 54;
  // The bit is clear in both base values, so adding equals setting it: 54 becomes 62, 55 becomes
  // 63.
  if (NoShowPlq()) settings += kNoShowBit;
  return settings;
}

QORDocument* QORPartPLQVisuAccess::Document() { return dynamic_cast<QORDocument*>(GetImpl(0)); }

void QORPartPLQVisuAccess::Output(const std::uint8_t*& buffer, std::uint32_t& length) const {
  // An empty buffer gives null and 0. The pointer is borrowed; the caller must not free it.
  buffer = buffer_.empty() ? nullptr : buffer_.data();
  length = static_cast<std::uint32_t>(buffer_.size());
}

HRESULT QORPartPLQVisuAccess::GetPLQ(int retry, const std::uint8_t*& buffer, std::uint32_t& length, int mode) {
  // Cleared first, so that the early failures below leave null and 0 instead of the caller's old
  // values.
  buffer = nullptr;
  length = 0;
  const std::uint32_t settings = DisplaySettings();
  switch (mode) {
    case kFresh:
      return Compute(settings, mode, buffer, length);
    case kStoredForSettings:
      // Any one of these conditions bypasses the stored bytes, whatever retry says.
      if (QORPlqDisplaySettings::IsGlobalSagSet() || NoLoadPlq() || NoCachePlq())
        return ComputeLineic(settings, mode, buffer, length);
      break;
    case kStoredIfLoaded:
    case kStoredIfRecent:
      // Only kStoredIfRecent is refused here because of noStored_; kStoredIfLoaded goes on and is
      // computed in FromStored.
      if (NoLoadPlq() || (mode == kStoredIfRecent && noStored_)) return E_FAIL;
      if (!IsRecentDocument()) return E_FAIL;
      break;
    default:
      break;
  }
  return FromStored(retry, settings, mode, buffer, length);
}

bool QORPartPLQVisuAccess::IsRecentDocument() {
  // -1 means not yet known. If the version cannot be had, it stays -1 and the next call asks
  // again. Pairs compare major first: 5.7 and 6.0 are recent, 5.6 and 4.9 are not.
  if (versionState_ == -1)
    if (const auto document = As<QORIPartDoc>(Document())) {
      int major = 0, minor = 0;
      if (SUCCEEDED(document->GetVersion(major, minor)))
        versionState_ = std::pair(major, minor) >= std::pair(kRecentMajor, kRecentMinor) ? 1 : 0;
    }
  return versionState_ == 1;
}

HRESULT QORPartPLQVisuAccess::FromStored(int retry, std::uint32_t settings, int mode, const std::uint8_t*& buffer,
                                         std::uint32_t& length) {
  if (noStored_)
    return mode == kStoredForSettings ? ComputeLineic(settings, mode, buffer, length)
                                      : Compute(settings, mode, buffer, length);
  const HRESULT read = ReadStored();
  if (FAILED(read)) {
    // Without retry, a failed read in this mode goes on to AdaptToSettings, which finds the buffer
    // empty and returns the read's status.
    if (mode == kStoredForSettings && retry) return ComputeLineic(settings, mode, buffer, length);
    if (mode == kStoredElseFresh) return Compute(settings, mode, buffer, length);
  }
  if (mode != kStoredForSettings) {
    if (SUCCEEDED(read)) Output(buffer, length);
    return read;
  }
  return AdaptToSettings(retry, settings, read, buffer, length);
}

HRESULT QORPartPLQVisuAccess::AdaptToSettings(int retry, std::uint32_t settings, HRESULT readStatus,
                                              const std::uint8_t*& buffer, std::uint32_t& length) {
  if (buffer_.empty()) return readStatus;
  std::vector<std::uint8_t> transformed;
  const HRESULT status = QORTransformPlqBufferForPart(buffer_, settings, transformed);
  const bool produced = !transformed.empty();
  // Even a failed transform may leave bytes, and these replace the stored ones. Output must come
  // after the move, which ends the life of the old bytes.
  if (produced) buffer_ = std::move(transformed);
  Output(buffer, length);
  if (SUCCEEDED(status) || !retry) return readStatus;
  // The mode decides the export level in Generate: 12 gives level 5, 8 gives level 2. Without
  // retry, a failed transform still answers with the status of the read.
  return Compute(settings, produced ? kTransformFallback : kStoredForSettings, buffer, length);
}

HRESULT QORPartPLQVisuAccess::ComputeLineic(std::uint32_t settings, int mode, const std::uint8_t*& buffer,
                                            std::uint32_t& length) {
  // Replaces the settings whole, the no-show bit included: with level of detail on, both 55 and 63
  // become 23.
  if (!QORPlqDisplaySettings::IsLineicPlqOn())
    settings = QORPlqDisplaySettings::IsLevelOfDetailOn() ? kLineicSettingsWithDetail : kLineicSettings;
  return Compute(settings, mode, buffer, length);
}

HRESULT QORPartPLQVisuAccess::Compute(std::uint32_t settings, int mode, const std::uint8_t*& buffer,
                                      std::uint32_t& length) {
  const HRESULT status = Generate(settings, mode);
  if (FAILED(status)) {
    // AdaptToSettings may already have set the outputs to bytes that Generate has since freed, so
    // they are reset with the buffer.
    FreeBuffer();
    buffer = nullptr;
    length = 0;
  } else if (mode != kIntoStream) {
    Output(buffer, length);
  }
  return status;
}

HRESULT QORPartPLQVisuAccess::ReadStored() {
  // Bytes already held win over any stream; success from this method means that buffer_ is not
  // empty.
  if (!buffer_.empty()) return S_OK;
  QORDocument* document = Document();
  if (!document) return E_FAIL;
  // Containers are read whole when their document opens: finding the container is loading it, and its
  // stream has handed its bytes over by then.
  if (!container_) {
    // Called for the loading, not the result: the container's stream calls SetBuffer, hence the
    // second look at buffer_.
    document->FindMember("QORPLQCont");
    document->FindMember("QORStdCont");
    if (!buffer_.empty()) return S_OK;
  }
  // Documents of older releases keep their representation in a stream of their own.
  HRESULT read = OldPlqStream() ? ReadOldStream(*document) : QORPLQStreamGetter::GetStream(document, buffer_);
  if (SUCCEEDED(read) && buffer_.empty()) read = E_FAIL;
  // Also drops the zero-filled bytes that ReadOldStream leaves when its read fails.
  if (FAILED(read)) FreeBuffer();
  return read;
}

HRESULT QORPartPLQVisuAccess::ReadOldStream(QORDocument& document) {
  const std::unique_ptr<QORPlqStream> stream = QORGetPlqStreamHandle(&document);
  if (!stream) return E_FAIL;
  std::uint32_t size = 0;
  if (const HRESULT sized = QORGetPlqStreamSize(*stream, size); FAILED(sized)) return sized;
  if (size == 0) return E_FAIL;
  // Sized beforehand, because the host writes straight into the vector's memory.
  buffer_.assign(size, 0);
  return QORGetPlqStream(*stream, buffer_.data(), size);
}

HRESULT QORPartPLQVisuAccess::Generate(std::uint32_t settings, int mode) {
  QORDocument* document = Document();
  if (!document) return E_FAIL;
  const QORContainer_var specContainer = document->Container(kSpecContainer);
  const auto prt = As<QORIPrtContainer>(specContainer);
  const QORISpecObject_var part = prt ? prt->GetPart() : QORISpecObject_var();
  // A fresh computation of a part shown from its B-rep data exports the specification container itself.
  const bool fromContainer = (mode == kFresh || mode == kIntoStream) && IsInBRepMode(document);
  const auto exported = fromContainer ? As<QORIZviExportVisu>(specContainer)
                        : part        ? As<QORIZviExportVisu>(part.Get())
                                      : QORIZviExportVisu_var();
  if (!exported) return E_FAIL;
  // Holds edge mode 1 until this method returns, early failures included.
  const SwitchRestorer edges(QORPlqDisplaySettings::GetEdgeMode, QORPlqDisplaySettings::SetEdgeMode, 1);
  const bool everyLevel =
      mode == kFresh || mode == kIntoStream || mode == kStoredForSettings || mode == kStoredElseFresh;
  // Modes 1, 2, 8 and 16 give level 2, mode 32 gives 1, and mode 12 gives 1 + 4 = 5.
  const int level = (everyLevel ? 2 : 1) + (mode & 4);
  // Once this succeeds, EndExport has to be reached, so nothing below returns before it.
  if (FAILED(exported->PrepareExport(level))) return E_FAIL;
  // Old bytes are dropped only once the export is ready. After an earlier failure Compute frees
  // them, while a direct call from WriteIntoStream leaves them.
  FreeBuffer();
  HRESULT status = E_FAIL;
  if (const QORRep_var root = exported->GetRootRep()) {
    const bool unadhered = mode == kFresh || mode == kIntoStream;
    // For the other modes the current value is set again, which changes nothing. The switch is put
    // back before EndExport, the edge mode after it.
    const SwitchRestorer adhesion(QORPlqDisplaySettings::GetPlqAdhesion, QORPlqDisplaySettings::SetPlqAdhesion,
                                  unadhered ? 0 : QORPlqDisplaySettings::GetPlqAdhesion());
    const QORGeoFactory_var factory = fromContainer ? GeometryFactoryOf(specContainer) : GeometryFactoryOf(part);
    if (const auto services = factory ? As<QORIPLQServices>(document) : QORIPLQServices_var()) {
      status = WriteThroughServices(*services, factory.Get(), root.Get(), settings, mode);
    } else if (mode != kIntoStream) {
      // Without the document's services the host's writer serves every mode but the direct stream.
      std::vector<std::uint8_t> bytes;
      // Stricter than SUCCEEDED: any other success code counts as a failure here.
      if (QORWritePlq(root.Get(), settings, bytes) == S_OK) {
        buffer_ = std::move(bytes);
        status = S_OK;
      } else {
        FreeBuffer();
      }
    }
  }
  exported->EndExport();
  return status;
}

HRESULT QORPartPLQVisuAccess::WriteThroughServices(QORIPLQServices& services, QORGeoFactory* factory,
                                                   const QORRep* root, std::uint32_t settings, int mode) {
  // Tested first, so a path outranks the mode. The buffer stays empty, GetPLQ then succeeds with
  // length 0, and SaveToFile has nothing left to copy.
  if (filePath_)
    return services.WritePlqToFile(factory, root, *filePath_, settings, nullptr, QORIPLQServices::ReplaceFile);
  // WriteIntoStream sets storage_ just for its own call; at other times this mode fails.
  if (mode == kIntoStream)
    return storage_ ? services.WritePlqIntoStorage(factory, root, storage_.Get(), settings, nullptr) : E_FAIL;
  std::vector<std::uint8_t> bytes;
  const HRESULT status = services.WritePlqIntoMemory(factory, root, bytes, settings, nullptr);
  if (SUCCEEDED(status))
    buffer_ = std::move(bytes);
  else
    FreeBuffer();
  return status;
}

HRESULT QORPartPLQVisuAccess::FreeBuffer() {
  buffer_.clear();
  // clear alone would keep the capacity; this asks for the memory back.
  buffer_.shrink_to_fit();
  return S_OK;
}

HRESULT QORPartPLQVisuAccess::SetBuffer(const std::uint8_t* bytes, std::uint32_t length) {
  // Takes a copy, so the caller keeps its bytes. Null or length 0 empties the buffer and still
  // answers S_OK.
  if (bytes && length)
    buffer_.assign(bytes, bytes + length);
  else
    FreeBuffer();
  return S_OK;
}

HRESULT QORPartPLQVisuAccess::ForceRecentDocument() {
  // With the state no longer -1, IsRecentDocument does not ask the document for its version.
  versionState_ = 1;
  return S_OK;
}

HRESULT QORPartPLQVisuAccess::SetNoStoredPLQ() {
  // From here on FromStored computes without looking at the streams or at bytes already in the
  // buffer.
  noStored_ = 1;
  return S_OK;
}

HRESULT QORPartPLQVisuAccess::GetPLQState(int& state) {
  state = state_;
  return state_;
}

HRESULT QORPartPLQVisuAccess::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  // On removal the bytes and both references are let go before the base class handles the change.
  if (toState == QORComponentState::Removed) {
    FreeBuffer();
    storage_ = QORILockBytes_var();
    container_ = QORIContainer_var();
  }
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}
