// The assembly-constraint proxy: its record, its synchronisation and its answers.

#include "Kivaform/QORZvrBrepAccess/QORAsmCstProxy.h"

#include <bit>
#include <cstdio>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORIAccessReferenceObject.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDelegServices.h"
#include "Kivaform/QORZvrPrtCont/QORGeomProxyContainers.h"

// The interfaces listed here are those the proxy answers itself; creation by type is answered by
// the extension registered next.
QOR_REGISTER(QORAsmCstProxy)
    .Kind(1)
    .Base("QORSpecProxy")
    .LateType("QORNull")
    .Component("Kivaform")
    .Answers<QORIConnector, QORIOrientation, QORIProxyAccess>();
QOR_REGISTER(QORAsmCstProxyExt)
    .Kind(3)
    .Base("QORBaseUnknown")
    .Extends("QORAsmCstProxy")
    .Component("Kivaform")
    .Answers<QORICreateInstance>();

namespace {

/// Records before this version come from old documents, whose numbers may have the other byte order.
constexpr std::int32_t kFirstNativeVersion = 11;
/// The first version whose record carries the target's number.
constexpr std::int32_t kFirstNumberedVersion = 13;

/// Offsets of the record.
enum RecordOffset : std::size_t { Version = 0, Orientation = 4, PointX = 8, PointY = 16, PointZ = 24, Diezele = 32 };

// Works on the bit pattern, not the numeric value: 1.0 is 0x3FF0000000000000 and becomes
// 0x000000000000F03F. Applying it twice gives the first value back.
double ByteReversed(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::uint64_t reversed = 0;
  // Byte 0 moves up by 56 bits, byte 7 moves down to bit 0.
  for (int byte = 0; byte < 8; ++byte) reversed |= ((bits >> (8 * byte)) & 0xFF) << (8 * (7 - byte));
  return std::bit_cast<double>(reversed);
}

/// The wireframe interfaces a target may answer, by the type its specification derives from.
struct WireframeKind {
  const char* type;
  const char* interfaceName;
};
// SetKindFrom tries these in order and stops at the first type that matches.
constexpr WireframeKind kKinds[] = {
    {"WFSPoint", "QORIWFSPoint"}, {"WFSLine", "QORIWFSLine"}, {"WFSPlane", "QORIWFSPlane"}};

}  // namespace

// Swaps the four bytes end for end: 0x00000102 becomes 0x02010000. A number that reads the same
// both ways, such as 0, is its own reverse.
std::uint32_t QORAsmCstProxy::ReversedOrdinal(std::uint32_t ordinal) {
  return (ordinal >> 24) | ((ordinal >> 8) & 0xFF00u) | ((ordinal << 8) & 0xFF0000u) | (ordinal << 24);
}

// Makes a proxy without a target, as CreateInstance needs; UnstreamRecord can then fill in its
// record.
QORAsmCstProxy::QORAsmCstProxy() : QORSpecProxy(0) {}

// Publishes no geometry and writes no scope: the base Synchronize is called by its qualified name
// to bypass this class's own. The factory calls PublishGeometry and Record afterwards.
QORAsmCstProxy::QORAsmCstProxy(QORBaseUnknown* target, const QORBaseUnknown_var& container)
    : QORSpecProxy(target, container, kSpecType) {
  // The base took the target's own stamp; this proxy's stamp may be another's (a reference's object).
  QORSpecProxy::Synchronize();
}

HRESULT QORAsmCstProxyExt::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORBaseUnknown_var(static_cast<QORSpecProxy*>(QORMake<QORAsmCstProxy>().Get()));
  return S_OK;
}

// Synchronisation.

HRESULT QORAsmCstProxy::IsSynchronized() {
  // The base is asked first because its failure wins over resyncNeeded_. Otherwise a pending
  // resynchronisation turns the answer into 1, a success code that differs from S_OK.
  const HRESULT synchronized = QORSpecProxy::IsSynchronized();
  if (!resyncNeeded_) return synchronized;
  return FAILED(synchronized) ? E_FAIL : 1;
}

// Publishes the target's geometry again, rewrites the scope that records it, refreshes the copied
// data and only then lets the base synchronise. A failure in publishing or rewriting returns
// before the base call.
HRESULT QORAsmCstProxy::Synchronize() {
  QORBaseUnknown_var target;
  const HRESULT found = GetTarget(QORILinkableObject::IID(), target, 0);
  if (FAILED(found)) return found;
  QORGeometry_var geometry;
  std::int32_t diezele = 0;
  // This can succeed with no geometry, as for an axis system without a scope; the recorded scope
  // and data then stay as they are and the base still synchronises.
  HRESULT status = PublishGeometry(target.Get(), GetFeatContainer(), geometry, diezele);
  if (geometry) {
    status = RewriteScope(geometry);
    if (SUCCEEDED(status)) {
      CopyOrientation(target.Get());
      swappedPoint_ = false;
      // Must follow RewriteScope, which reads the old version to decide whether a scope under the
      // byte-reversed number has to go too.
      version_ = kCurrentVersion;
      QORMfDelegServices::RestoreDelegatedInterfaces(QORBaseUnknown_var(static_cast<QORSpecProxy*>(this)), geometry);
      diezele_ = diezele;
      SetKindFrom(target.Get());
    }
  }
  target = {};
  if (FAILED(status)) return status;
  const HRESULT synchronized = QORSpecProxy::Synchronize();
  resyncNeeded_ = false;
  return synchronized;
}

HRESULT QORAsmCstProxy::RewriteScope(const QORGeometry_var& geometry) {
  QORIContainer_var brep;
  if (FAILED(GetGeomProxyBRepCont(GetFeatContainer().Get(), 1, brep))) return E_FAIL;
  const std::uint32_t ordinal = GetOrdinal();
  // A number 0 names no scope: the scope cannot be made, which the proxy reports.
  if (ordinal == 0) return E_FAIL;
  // The old result is deleted before the new one is created under the same number.
  QORMfBRepServices::DeleteResult(ordinal, brep.Get());
  // A record older than version 11 may have its scope under either byte order. With number 5, both
  // 5 and 0x05000000 are deleted, so FindProxyScope cannot later meet the two.
  if (version_ < kFirstNativeVersion) QORMfBRepServices::DeleteResult(ReversedOrdinal(ordinal), brep.Get());
  QORListValQORBaseUnknown_var objects;
  objects.Append(geometry);
  return QORMfBRepServices::CreateResult(ordinal, brep.Get(), &objects) == S_OK ? S_OK : E_FAIL;
}

// First recording of a new proxy, called by the factory. Unlike RewriteScope it deletes nothing
// beforehand, and it adds the delegated geometry instead of restoring it. Without geometry or with
// number 0 it fails before changing anything.
HRESULT QORAsmCstProxy::Record(QORBaseUnknown* target, const QORGeometry_var& geometry, std::int32_t diezele) {
  if (!geometry || GetOrdinal() == 0) return E_FAIL;
  CopyOrientation(target);
  QORIContainer_var brep;
  if (FAILED(GetGeomProxyBRepCont(GetFeatContainer().Get(), 1, brep))) return E_FAIL;
  QORListValQORBaseUnknown_var objects;
  objects.Append(geometry);
  // Success codes other than S_OK count as failure here, so FAILED would not be an equivalent
  // test.
  if (QORMfBRepServices::CreateResult(GetOrdinal(), brep.Get(), &objects) != S_OK) return E_FAIL;
  QORMfDelegServices::AddDelegatedGeometry(QORBaseUnknown_var(static_cast<QORSpecProxy*>(this)), geometry);
  diezele_ = diezele;
  SetKindFrom(target);
  return S_OK;
}

// A null target, or one that answers no orientation, leaves the previous orientation and point in
// place.
void QORAsmCstProxy::CopyOrientation(QORBaseUnknown* target) {
  const auto orientation = target ? As<QORIOrientation>(target) : QORIOrientation_var();
  if (!orientation) return;
  orientation_ = orientation->GetOrientation(QORBody_var());
  orientation->GetFavoritePoint(favouritePoint_, QORBody_var());
}

// When no type matches, kind_ keeps its value. Synchronize and Record both ignore the failure, so
// a target that is no point, line or plane can still be recorded.
HRESULT QORAsmCstProxy::SetKindFrom(QORBaseUnknown* target) {
  const auto spec = target ? As<QORISpecObject>(target) : QORISpecObject_var();
  if (!spec) return E_FAIL;
  for (const WireframeKind& kind : kKinds) {
    if (!spec->IsSubTypeOf(kind.type)) continue;
    kind_ = QORIID::Intern(kind.interfaceName);
    return S_OK;
  }
  return E_FAIL;
}

// When the target is a reference to a linkable object, the stamp is that object's, so a change of
// the referenced object is what shows up in the comparison. Otherwise the target's own linkable
// gives it.
std::vector<std::uint8_t> QORAsmCstProxy::ComputeTimeStamp(const QORBaseUnknown_var& target) {
  const auto reference = target ? As<QORIAccessReferenceObject>(target) : QORIAccessReferenceObject_var();
  QORIModelEvents_var referenced;
  if (reference) reference->GetReferenceObject(referenced);
  if (referenced && As<QORILinkableObject>(referenced)) return QORProxyTarget::StampOf(referenced.Get());
  return ComputeTimeStampOnLinkable(target);
}

// The record.

HRESULT QORAsmCstProxy::StreamRecord(std::unique_ptr<QORStreamArea>& area, std::uint32_t& length) {
  if (!area) area = std::make_unique<QORStreamArea>();
  // Zero filled, so bytes that no field covers have a fixed value. The three doubles fill offsets
  // 8 to 31 and the target's number starts at 32.
  std::vector<std::uint8_t> buffer(kRecordLength, 0);
  WriteLong(buffer, Version, version_);
  WriteLong(buffer, Orientation, orientation_);
  WriteDouble(buffer, PointX, favouritePoint_[0]);
  WriteDouble(buffer, PointY, favouritePoint_[1]);
  WriteDouble(buffer, PointZ, favouritePoint_[2]);
  WriteLong(buffer, Diezele, diezele_);
  area->SetBuffer(std::move(buffer));
  length = kRecordLength;
  return S_OK;
}

// Everything is read into locals and assigned only once all reads have succeeded, so a refused
// record leaves the proxy unchanged.
HRESULT QORAsmCstProxy::UnstreamRecord(const QORStreamArea& area) {
  // A record shorter than its version says is refused rather than read past its end.
  std::int32_t version = 1, orientation = 1;
  double point[3] = {0.0, 0.0, 0.0};
  if (FAILED(ReadLong(area, Version, version)) || FAILED(ReadLong(area, Orientation, orientation)) ||
      FAILED(ReadDouble(area, PointX, point[0])) || FAILED(ReadDouble(area, PointY, point[1])) ||
      FAILED(ReadDouble(area, PointZ, point[2])))
    return E_FAIL;
  // A version 12 record has no such number and keeps the current one; from version 13 on, a record
  // without it is refused.
  std::int32_t diezele = diezele_;
  if (version >= kFirstNumberedVersion && FAILED(ReadLong(area, Diezele, diezele))) return E_FAIL;
  version_ = version;
  orientation_ = orientation;
  for (int axis = 0; axis < 3; ++axis) favouritePoint_[axis] = point[axis];
  diezele_ = diezele;
  // Only marks the proxy; the work waits for Synchronize. The document's save version is looked up
  // last, after the cheaper tests have passed.
  if (GetFeatContainer() && version_ < kFirstNativeVersion && IsLocal() && SavedBeforeRelease10ServicePack3())
    resyncNeeded_ = true;
  return S_OK;
}

// Release 9 with any service pack and release 10 with service pack 2 give true, release 10 with
// service pack 3 gives false. Without a document or a readable save version the answer is false,
// so no resynchronisation is asked for.
bool QORAsmCstProxy::SavedBeforeRelease10ServicePack3() {
  const QORDocument_var document = GetDocument();
  if (!document) return false;
  std::string version;
  if (FAILED(QORDocumentServices::GetDocumentLastSaveVersion(document.Get(), version))) return false;
  const int release = QORAsmCstProxyNumberAfterTag(version, "<Release>");
  const int servicePack = QORAsmCstProxyNumberAfterTag(version, "<ServicePack>");
  return release < 10 || (release == 10 && servicePack < 3);
}

// Gives 0 when the tag is not found or no number follows it, so 0 cannot be told from a number
// that really is 0.
int QORAsmCstProxyNumberAfterTag(const std::string& text, const char* tag) {
  const std::string wanted(tag ? tag : "");
  if (wanted.empty()) return 0;
  const std::size_t first = text.find(wanted, 0);
  if (first == std::string::npos) return 0;
  const std::size_t second = text.find(wanted, first + wanted.size());
  if (second == std::string::npos || second < first + wanted.size() + 1) return 0;
  const std::string value = text.substr(first + wanted.size(), second - first - wanted.size() - 1);
  int number = 0;
  return std::sscanf(value.c_str(), "%d", &number) == 1 ? number : 0;
}

// Answers.

HRESULT QORAsmCstProxy::GetDiezele(std::int32_t& diezele) {
  // The number is written even when the call fails. PublishGeometry stores 0 for a B-rep access
  // with cells, so such proxies answer E_FAIL here.
  diezele = diezele_;
  return diezele_ < 1 ? E_FAIL : S_OK;
}

HRESULT QORAsmCstProxy::GetOrdinal(std::uint32_t& ordinal) {
  // Succeeds even for 0, the number that names no scope.
  ordinal = GetOrdinal();
  return S_OK;
}

int QORAsmCstProxy::GetOrientation(const QORBody_var&) { return orientation_; }

void QORAsmCstProxy::GetFavoritePoint(double point[3], const QORBody_var&) {
  // The stored point is left in its old byte order and reversed only on the way out, so repeated
  // calls agree. FindProxyScope sets swappedPoint_ and Synchronize clears it.
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = swappedPoint_ ? ByteReversed(favouritePoint_[axis]) : favouritePoint_[axis];
}
