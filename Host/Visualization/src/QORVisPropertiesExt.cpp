// The host's graphic properties.

#include "Host/Visualization/QORVisPropertiesExt.h"

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORMfVisuModes.h"
#include "Host/Visualization/QORModify.h"

// Keeps an object's graphic properties, one value set per geometry type, and stores them together
// as one octet property of that object. Calls that get, set, reset or test properties run Load
// first, so values_ is a working copy refreshed from the stored octets. A change goes to values_,
// then through Keep, then through Notify, so listeners find the new state already stored.
QOR_REGISTER(QORVisPropertiesExt).Kind(2).Extends("QORSpecObject").Answers<QORIVisProperties>();

namespace {

constexpr const char* kStoredName = "VisProperties";
constexpr std::uint8_t kStoredVersion = 1;
// This order is also the order of the values in the octets. Moving an entry would make octets
// already stored under the same version read wrongly.
constexpr QORVisPropertyType kStoredTypes[] = {QORVPColor, QORVPOpacity,       QORVPSymbol, QORVPLineType,
                                               QORVPWidth, QORVPInheritance,   QORVPLayer,  QORVPShow,
                                               QORVPPick,  QORVPRenderingStyle};

/// The properties held as one unsigned number, read and written alike.
struct UnsignedProperty {
  QORVisPropertyType type;
  int (QORVisPropertiesValues::*get)(unsigned int&) const;
  void (QORVisPropertiesValues::*set)(unsigned int);
};
constexpr UnsignedProperty kUnsignedProperties[] = {
    {QORVPSymbol, &QORVisPropertiesValues::GetSymbolType, &QORVisPropertiesValues::SetSymbolType},
    {QORVPLineType, &QORVisPropertiesValues::GetLineType, &QORVisPropertiesValues::SetLineType},
    {QORVPWidth, &QORVisPropertiesValues::GetWidth, &QORVisPropertiesValues::SetWidth},
    {QORVPInheritance, &QORVisPropertiesValues::GetInheritance, &QORVisPropertiesValues::SetInheritance},
    {QORVPRenderingStyle, &QORVisPropertiesValues::GetRenderingStyle, &QORVisPropertiesValues::SetRenderingStyle},
};

// Null means that the type needs its own branch in WriteValues and ReadValues.
const UnsignedProperty* UnsignedPropertyOf(QORVisPropertyType type) {
  for (const UnsignedProperty& property : kUnsignedProperties)
    if (property.type == type) return &property;
  return nullptr;
}

std::uint32_t Valuated(const QORVisPropertiesValues& values) {
  std::uint32_t mask = 0;
  for (const QORVisPropertyType type : kStoredTypes)
    if (values.IsValuated(type)) mask |= 1u << type;
  return mask;
}

/// The valuated properties in the order of kStoredTypes, after the mask that names them.
void WriteValues(QORStreamWriter& out, const QORVisPropertiesValues& values) {
  const std::uint32_t mask = Valuated(values);
  out.WriteU32(mask);
  for (const QORVisPropertyType type : kStoredTypes) {
    if (!(mask & (1u << type))) continue;
    unsigned int red = 0, green = 0, blue = 0, number = 0;
    int layer = 0;
    QORShowAttribut show = QORShowAttr;
    QORPickAttribut pick = QORPickAttr;
    if (const UnsignedProperty* property = UnsignedPropertyOf(type)) {
      (values.*property->get)(number);
      out.WriteU32(number);
    } else if (type == QORVPColor) {
      values.GetColor(red, green, blue);
      for (const unsigned int component : {red, green, blue}) out.WriteU32(component);
      out.WriteI32(values.ColorInherited());
    } else if (type == QORVPOpacity) {
      values.GetOpacity(number);
      out.WriteU32(number);
      out.WriteI32(values.OpacityInherited());
    } else if (type == QORVPLayer) {
      values.GetLayer(layer);
      out.WriteI32(layer);
    } else if (type == QORVPShow) {
      values.GetShow(show);
      out.WriteI32(show);
    } else {
      values.GetPick(pick);
      out.WriteI32(pick);
    }
  }
}

// Mirrors WriteValues step by step; each value must be read with the same width and in the same
// order, or everything after it shifts.
QORVisPropertiesValues ReadValues(QORStreamReader& in) {
  const std::uint32_t mask = in.ReadU32();
  QORVisPropertiesValues values;
  for (const QORVisPropertyType type : kStoredTypes) {
    if (!(mask & (1u << type))) continue;
    if (const UnsignedProperty* property = UnsignedPropertyOf(type)) {
      (values.*property->set)(in.ReadU32());
    } else if (type == QORVPColor) {
      // Read into variables first, since function arguments have no fixed order of evaluation,
      // while these initializers run from left to right.
      const unsigned int red = in.ReadU32(), green = in.ReadU32(), blue = in.ReadU32();
      values.SetColor(red, green, blue, in.ReadI32());
    } else if (type == QORVPOpacity) {
      const unsigned int opacity = in.ReadU32();
      values.SetOpacity(opacity, in.ReadI32());
    } else if (type == QORVPLayer) {
      values.SetLayer(in.ReadI32());
    } else if (type == QORVPShow) {
      values.SetShow(static_cast<QORShowAttribut>(in.ReadI32()));
    } else {
      values.SetPick(static_cast<QORPickAttribut>(in.ReadI32()));
    }
  }
  return values;
}

}  // namespace

void QORVisPropertiesExt::Load() {
  const auto properties = As<QORIProperty>(GetImpl(0));
  // Without a property interface nothing can be stored, and values_ is left as it is, so the
  // values then live in memory only.
  if (!properties) return;
  // Emptied before the lookup, so that a missing or unreadable property leaves no values of an
  // earlier load behind.
  for (QORVisPropertiesValues& values : values_) values.ResetAll();
  QORPropertyValue stored;
  if (properties->GetProperty(kStoredName, stored) != S_OK) return;
  const auto* octets = std::get_if<std::vector<std::uint8_t>>(&stored);
  if (!octets) return;
  // Damaged octets give no property at all rather than some of them.
  QORVisPropertiesValues read[QORVisGeomTypeCount];
  try {
    QORStreamReader in(*octets);
    if (in.ReadU8() != kStoredVersion) return;
    // The smallest entry has 5 octets: one for the geometry type and four for a mask.
    for (std::uint32_t count = in.ReadCount(5); count > 0; --count) {
      const std::uint8_t geometry = in.ReadU8();
      // The octet is used as an array index, so it is checked first.
      if (geometry >= QORVisGeomTypeCount) return;
      read[geometry] = ReadValues(in);
    }
    if (!in.AtEnd()) return;
  } catch (const QORThrown& error) {
    error.Flush();
    return;
  }
  // Reached only when every entry was read and no octet was left over.
  for (int geometry = 0; geometry < QORVisGeomTypeCount; ++geometry) values_[geometry] = read[geometry];
}

// Writes the version, the number of filled sets, and for each of them its geometry type, mask and
// values. The number precedes the entries, so the sets are counted in a pass of their own.
void QORVisPropertiesExt::Keep() {
  const auto properties = As<QORIProperty>(GetImpl(0));
  if (!properties) return;
  QORStreamWriter out;
  out.WriteU8(kStoredVersion);
  std::uint32_t count = 0;
  for (const QORVisPropertiesValues& values : values_)
    if (!values.IsEmpty()) ++count;
  // With nothing left the property is removed; Load finds none afterwards and gives the same empty
  // sets.
  if (count == 0) {
    properties->RemoveProperty(kStoredName);
    return;
  }
  out.WriteU32(count);
  for (int geometry = 0; geometry < QORVisGeomTypeCount; ++geometry) {
    if (values_[geometry].IsEmpty()) continue;
    out.WriteU8(static_cast<std::uint8_t>(geometry));
    WriteValues(out, values_[geometry]);
  }
  properties->SetProperty(kStoredName, out.Take());
}

// Also guards the indexing of values_, so callers must ask before they touch the array.
bool QORVisPropertiesExt::IsValid(QORVisPropertyType type, QORVisGeomType geomType) {
  const bool knownType = (type >= QORVPColor && type <= QORVPRenderingStyle) || type == QORVPAllPropertyType;
  return knownType && geomType >= 0 && geomType < QORVisGeomTypeCount;
}

HRESULT QORVisPropertiesExt::GetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type,
                                              QORVisGeomType geomType, QORPathElement*, int) {
  if (!IsValid(type, geomType)) return E_INVALIDARG;
  Load();
  const QORVisPropertiesValues& stored = values_[geomType];
  // On failure the caller's values stay untouched.
  if (!stored.IsValuated(type)) return E_FAIL;
  values.Merge(stored, type);
  return S_OK;
}

HRESULT QORVisPropertiesExt::SetPropertiesAtt(QORVisPropertiesValues& values, QORVisPropertyType type,
                                              QORVisGeomType geomType, unsigned int, int) {
  if (!IsValid(type, geomType)) return E_INVALIDARG;
  if (!values.IsValuated(type)) return E_INVALIDARG;
  Load();
  // Merged into a copy, so that the result can still be compared with what is stored.
  QORVisPropertiesValues written = values_[geomType];
  written.Merge(values, type);
  // With the check on, writing an equal value neither stores nor notifies. With it off, both
  // happen even if nothing changed.
  if (QORMfVisuModes::GetCheckForDuplicates() && written == values_[geomType]) return S_OK;
  values_[geomType] = written;
  Keep();
  Notify(type, values_[geomType]);
  return S_OK;
}

HRESULT QORVisPropertiesExt::ResetPropertiesAtt(QORVisPropertyType type, QORVisGeomType geomType, unsigned int, int) {
  if (!IsValid(type, geomType)) return E_INVALIDARG;
  Load();
  // Asked before the reset, which wipes out the answer. Resetting a property that was not set
  // stores nothing and tells no one.
  const bool had = values_[geomType].IsValuated(type);
  values_[geomType].Reset(type);
  if (had) Keep();
  if (had) Notify(type, values_[geomType]);
  // The result speaks of the object as a whole: S_OK while any geometry type still has a property,
  // S_FALSE once none has, whether or not this call removed something.
  for (const QORVisPropertiesValues& remaining : values_)
    if (!remaining.IsEmpty()) return S_OK;
  return S_FALSE;
}

HRESULT QORVisPropertiesExt::IsGeomTypeDefined(QORVisGeomType geomType) {
  if (geomType < 0 || geomType >= QORVisGeomTypeCount) return E_INVALIDARG;
  Load();
  return values_[geomType].IsEmpty() ? S_FALSE : S_OK;
}

QORBaseUnknown_var QORVisPropertiesExt::GetPropertiesGiver(QORVisPropertyType, QORVisGeomType, int) {
  // Every value kept here is the object's own.
  return {};
}

HRESULT QORVisPropertiesExt::GetPath(QORPathElement_var& path) {
  QORBaseUnknown* object = GetImpl(0);
  if (const auto access = As<QORIPathAccess>(object)) path = access->GetPathElement();
  // When no path has been obtained, the object alone forms one, as its own root and leaf.
  if (!path) path = QORMake<QORPathElement>(object);
  return S_OK;
}

void QORVisPropertiesExt::Notify(QORVisPropertyType type, const QORVisPropertiesValues& values) {
  QORBaseUnknown* object = GetImpl(0);
  const auto events = As<QORIModelEvents>(object);
  // An object without model events has no one to tell; its values have been stored by then.
  if (!events) return;
  // The notification lives only for this call, so a receiver that wants to keep it has to clone
  // it.
  QORModifyVisProperties notification(object, nullptr, 1, type, values);
  events->Dispatch(notification);
}
