// The decoding of the graphic-property octets that a feature keeps in its "VPGlobal" property: its pick, show
// and layer as the dumps write them.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Features/CORBAAny.h"
#include "Host/Visualization/QORIIniDocumentLayersDefinition.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The kinds of graphic-property octets; a kind is the first octet without its top bit.
enum OctetsKind : int { Kind0 = 0, Kind1 = 1, Kind2 = 2, Kind3 = 3, Kind4 = 4 };

/// The layers that the first two kinds stored for an object on no layer.
constexpr int kKind0NoLayer = 145;
constexpr int kKind1NoLayer = 913;

void SetOctet(QORVisPropertiesPrivateValues& set, const std::vector<std::uint8_t>& octets, int globalIndex,
              std::size_t position) {
  if (position < octets.size()) set.SetGlobalOctet(globalIndex, octets[position]);
}

void ReplaceStoredNoLayer(QORVisPropertiesPrivateValues& set, int storedNoLayer) {
  int layer = 0;
  if (set.GetLayer(layer) == 0 && layer == storedNoLayer) set.SetLayer(QORLayerNumber::GetNoneLayerNumber());
}

/// The property set the octets describe; none for a kind this dump does not know.
std::unique_ptr<QORVisPropertiesPrivateValues> DecodeOctets(const std::vector<std::uint8_t>& octets) {
  const int kind = octets[0] & 0x7F;
  if (kind > Kind4) return nullptr;
  auto set = std::make_unique<QORVisPropertiesPrivateValues>();
  SetOctet(*set, octets, 1, 1);
  if (kind != Kind4) {
    SetOctet(*set, octets, 2, 2);
    if (kind == Kind0) ReplaceStoredNoLayer(*set, kKind0NoLayer);
    if (kind == Kind1) ReplaceStoredNoLayer(*set, kKind1NoLayer);
  } else if (set->HasWideLayer()) {
    SetOctet(*set, octets, 2, 2);
    SetOctet(*set, octets, 3, 3);
  } else {
    SetOctet(*set, octets, 3, 2);
  }
  return set;
}

const char* ShowName(QORShowAttribut show) {
  switch (show) {
    case QORShowAttr:
      return "QORShowAttr";
    case QORNoShowAttr:
      return "QORNoShowAttr";
    case QORPermanentNoShowAttr:
      return "QORPermanentShowAttr";
    case QORInvisibleAttr:
      return "QORInvisibleAttr";
    default:
      return "";
  }
}

void WriteProperties(const QORVisPropertiesValues& set) {
  QORPickAttribut pick = QORPickAttr;
  QORShowAttribut show = QORShowAttr;
  int layer = 0;
  set.GetPick(pick);
  set.GetShow(show);
  set.GetLayer(layer);
  Out() << "QORPickAttribut : " << (pick == QORPickAttr ? "Pickable" : "Non Pickable") << " ";
  Out() << "QORShowAttribut : " << ShowName(show) << " ";
  Out() << "Layer : " << layer << " ";
}

}  // namespace

void QORZvrBrepDump::DecodeBinary(QORUnicodeString& name, CORBAAny& value) {
  if (name != QORUnicodeString("VPGlobal")) return;
  std::vector<std::uint8_t> octets;
  if (!value.GetOctets(octets) || octets.empty()) return;
  // A kind above 4 makes no property set, so there is nothing to write.
  if (const auto set = DecodeOctets(octets)) WriteProperties(*set);
}
