// The stored form of the default graphic properties: version 1, five packed integers in the naming library's
// integer-list form (24 bytes), and version 2, tagged sections of byte blocks. A stored stream of exactly 24
// bytes is read as version 1, any other as version 2.

#include <cstdint>

#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"
#include "Kivaform/MF0STARTUP/src/QORZvrDefaultGraphicPropertiesKept.h"

namespace {

constexpr std::size_t kVersion1Size = 24;
constexpr std::uint16_t kVersion2 = 2;
/// The version short of a stream written in the other byte order.
constexpr std::uint16_t kVersion2Swapped = 512;

std::uint8_t Byte(unsigned int value) { return static_cast<std::uint8_t>(value); }

/// Red, green, blue and opacity packed from the high byte down.
int Packed(const QORVisPropertiesValues& set, bool fullOpacity) {
  unsigned int red = 0, green = 0, blue = 0, opacity = 255;
  set.GetColor(red, green, blue);
  if (!fullOpacity) set.GetOpacity(opacity);
  const std::uint32_t packed = std::uint32_t{Byte(red)} << 24 | std::uint32_t{Byte(green)} << 16 |
                               std::uint32_t{Byte(blue)} << 8 | Byte(opacity);
  return static_cast<int>(packed);
}

void Unpack(int packed, QORVisPropertiesValues& set, bool withOpacity) {
  const auto bits = static_cast<std::uint32_t>(packed);
  set.SetColor(bits >> 24 & 0xFF, bits >> 16 & 0xFF, bits >> 8 & 0xFF);
  if (withOpacity) set.SetOpacity(bits & 0xFF);
}

/// The records of a set: a tag, the property type, and its value bytes.
_SEQUENCE_octet Records(const QORVisPropertiesValues& set, int type) {
  QORBrpStream records;
  unsigned int red = 0, green = 0, blue = 0, value = 0;
  for (const QORVisPropertyType property : GraphicDefaults::Streamed(type)) {
    if (!set.IsValuated(property)) continue;
    records.WriteUChar(Byte(property));
    switch (property) {
      case QORVPColor:
        set.GetColor(red, green, blue);
        records.WriteUChar(Byte(red));
        records.WriteUChar(Byte(green));
        records.WriteUChar(Byte(blue));
        continue;
      case QORVPOpacity:
        set.GetOpacity(value);
        break;
      case QORVPSymbol:
        set.GetSymbolType(value);
        break;
      case QORVPLineType:
        set.GetLineType(value);
        break;
      default:
        set.GetWidth(value);
        break;
    }
    records.WriteUChar(Byte(value));
  }
  return records.Bytes();
}

bool Streams(int type, std::uint8_t tag) {
  for (const QORVisPropertyType property : GraphicDefaults::Streamed(type))
    if (property == tag) return true;
  return false;
}

/// Reads records into the set until the block ends; a tag the set does not use is passed over alone.
void ReadRecords(const _SEQUENCE_octet& bytes, bool swap, int type, QORVisPropertiesValues& set) {
  QORBrpStream records(bytes, swap);
  while (!records.AtEnd()) {
    std::uint8_t tag = 0;
    if (FAILED(records.ReadUChar(tag))) return;
    if (!Streams(type, tag)) continue;
    std::uint8_t value[3] = {};
    const int size = tag == QORVPColor ? 3 : 1;
    for (int at = 0; at < size; ++at)
      if (FAILED(records.ReadUChar(value[at]))) return;
    switch (tag) {
      case QORVPColor:
        set.SetColor(value[0], value[1], value[2]);
        break;
      case QORVPOpacity:
        set.SetOpacity(value[0]);
        break;
      case QORVPSymbol:
        set.SetSymbolType(value[0]);
        break;
      case QORVPLineType:
        set.SetLineType(value[0]);
        break;
      default:
        set.SetWidth(value[0]);
        break;
    }
  }
}

}  // namespace

HRESULT QORZvrDefaultGraphicPropertiesHelper::ReadStream() {
  if (!graph_) return E_FAIL;
  _SEQUENCE_octet bytes;
  if (graph_->GetData(QORBrpAttribute::DefaultColorAndOpacity, bytes) != S_OK) return S_FALSE;
  EmptyAllSets();
  standardUsed_ = QORValuesForStandardTheme::NoStandard;
  if (bytes.size() != kVersion1Size) return ReadStreamV2(bytes);
  const HRESULT read = ReadStreamV1(bytes);
  fillUnusedPropertiesWithDefaultValues();
  return read;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::WriteStream() {
  _SEQUENCE_octet bytes;
  bool built = true;
  HRESULT result = S_OK;
  if (versionToWrite_ == 1) {
    result = WriteStreamV1(bytes);
  } else if (versionToWrite_ == 2) {
    QORBrpStream stream;
    result = WriteStreamV2(stream);
    // A stream that could not be written leaves the stored one as it was.
    if (FAILED(result)) return result;
    bytes = stream.Bytes();
    // A version-2 stream of 24 bytes would be read as version 1: the pad byte reads as the end of sections.
    if (bytes.size() == kVersion1Size) bytes.push_back(0);
  } else {
    built = false;
    result = S_FALSE;
  }
  if (!graph_) return result;
  graph_->RemoveData(QORBrpAttribute::DefaultColorAndOpacity);
  return built ? graph_->PutData(QORBrpAttribute::DefaultColorAndOpacity, bytes) : result;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::WriteStreamV1(_SEQUENCE_octet& bytes) const {
  QORRawCollint values;
  values.Append(Packed(line_, true));
  values.Append(Packed(surfaceMesh_, false));
  values.Append(Packed(volumeMesh_, false));
  values.Append(Packed(solidMesh_, false));
  values.Append(1);
  bytes.clear();
  QORBrpWrite(values, bytes);
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::ReadStreamV1(const _SEQUENCE_octet& bytes) {
  QORRawCollint values;
  if (QORBrpRead(bytes, values) != S_OK || values.Size() != 5) return E_FAIL;
  Unpack(values[1], line_, false);
  Unpack(values[2], surfaceMesh_, true);
  Unpack(values[3], volumeMesh_, true);
  Unpack(values[4], solidMesh_, true);
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::WriteStreamV2(QORBrpStream& stream) const {
  stream.WriteUShort(kVersion2);
  if (standardUsed_ == QORValuesForStandardTheme::NoStandard) {
    stream.WriteUChar(0);
  } else {
    stream.WriteUChar(1);
    stream.WriteUChar(Byte(static_cast<unsigned int>(standardUsed_)));
  }
  for (int type = QORVPMesh; type <= QORVPAsm; ++type) WriteSection(stream, type);
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::WriteSection(QORBrpStream& stream, int type) const {
  _SEQUENCE_octet block;
  if (GraphicDefaults::HasMeshObject(type)) {
    QORBrpStream objects;
    for (const MeshObject object : {QORValuesForStandardTheme::SurfaceObject, QORValuesForStandardTheme::VolumeObject,
                                    QORValuesForStandardTheme::SolidObject}) {
      const _SEQUENCE_octet records = Records(*Set(type, object), type);
      if (records.empty()) continue;
      objects.WriteUChar(Byte(object));
      objects.WriteBytes(records);
    }
    block = objects.Bytes();
  } else {
    block = Records(*Set(type, QORValuesForStandardTheme::NoMeshObject), type);
  }
  if (block.empty()) return S_FALSE;
  stream.WriteUChar(Byte(type));
  stream.WriteBytes(block);
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::ReadStreamV2(const _SEQUENCE_octet& bytes) {
  QORBrpStream stream(bytes);
  std::uint16_t version = 0;
  if (FAILED(stream.ReadUShort(version))) return E_FAIL;
  if (version == kVersion2Swapped) {
    stream = QORBrpStream(bytes, true);
    stream.ReadUShort(version);
  }
  if (version != kVersion2 || stream.AtEnd()) return E_FAIL;
  std::uint8_t recorded = 0, standard = 0;
  if (SUCCEEDED(stream.ReadUChar(recorded)) && recorded == 1 && SUCCEEDED(stream.ReadUChar(standard)))
    standardUsed_ = standard;
  if (stream.AtEnd() || stream.Failed()) return S_OK;
  std::uint8_t tag = 0;
  if (FAILED(stream.ReadUChar(tag))) return S_OK;
  // Sections come in their fixed order; a tag out of order, repeated or unknown ends the reading.
  HRESULT result = S_OK;
  for (int type = QORVPMesh; type <= QORVPAsm; ++type) {
    if (tag != type) continue;
    result = ReadSection(stream, type);
    if (FAILED(result) || stream.AtEnd() || stream.Failed() || FAILED(stream.ReadUChar(tag))) return result;
  }
  return result;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::ReadSection(QORBrpStream& stream, int type) {
  _SEQUENCE_octet block;
  // A truncated section ends the reading; what was read stays.
  if (FAILED(stream.ReadBytes(block))) return S_OK;
  const bool swap = stream.GetByteSwap();
  if (!GraphicDefaults::HasMeshObject(type)) {
    ReadRecords(block, swap, type, *Set(type, QORValuesForStandardTheme::NoMeshObject));
    return S_OK;
  }
  QORBrpStream objects(block, swap);
  while (!objects.AtEnd()) {
    std::uint8_t object = 0;
    if (FAILED(objects.ReadUChar(object))) break;
    // An unknown object byte stands alone: the next byte is read as an object again.
    if (object < QORValuesForStandardTheme::SurfaceObject || object > QORValuesForStandardTheme::SolidObject) continue;
    _SEQUENCE_octet records;
    if (FAILED(objects.ReadBytes(records))) break;
    ReadRecords(records, swap, type, *Set(type, static_cast<MeshObject>(object)));
  }
  return S_OK;
}
