// Cells as knowledge instances.

#include "Kivaform/KnowledgeIntegration/QORZvKnqCellAsInstance.h"

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Knowledge/QORKnqColorServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisProperties.h"

// Presents a topological cell, together with the path that leads to it, as a knowledge instance
// whose attributes are read and written by name. Reads enter through GetValue, which builds fresh
// values for the alias, the owner, the graphic attributes and the B-rep access, and turns to the
// base adapter for other names. Writes enter through SetValue, which fills a set of visual
// properties, hands it to the properties owner found on the path and notifies only after that
// succeeds. The cell supplies type and dimension, the path everything else, so an instance with a
// cell but no path can still tell its type.
QOR_REGISTER(QORZvKnqCellAsInstance)
    .Kind(1)
    .LateType("QORNull")
    .Base("QORKnqInstanceAdapter")
    .Component("Kivaform")
    .Answers<QORIInstance, QORIAlias, QORIBuildPath>();

namespace {

// Indexed by the cell's dimension, so the order matters: 0 is a vertex, 3 a volume. The prefixes
// below follow the same order.
constexpr const char* kTypeNames[] = {"QORVertex", "QOREdge", "QORFace", "QORVolume"};
/// The alias prefixes, by dimension: catalog key and default text.
constexpr struct {
  const char* key;
  const char* text;
} kPrefixes[] = {
    {"VertexOf", "Vertex of "}, {"EdgeOf", "Edge of "}, {"FaceOf", "Face of "}, {"VolumeOf", "Volume of "}};

/// One graphic attribute: the property it reads and writes, with its geometry type.
struct GraphicAttribute {
  const char* name;
  QORVisPropertyType type;
  QORVisGeomType geometry;
};
constexpr GraphicAttribute kGraphics[] = {{"Color", QORVPColor, QORVPMesh},
                                          {"Layer", QORVPLayer, QORVPGlobalType},
                                          {"Show", QORVPShow, QORVPGlobalType},
                                          {"Pick", QORVPPick, QORVPGlobalType}};

// The pointer leads into the constant table, so it stays valid after the call. Null is how callers
// learn that a name is not a graphic attribute.
const GraphicAttribute* GraphicNamed(const QORUnicodeString& name) {
  for (const GraphicAttribute& graphic : kGraphics)
    if (name == QORUnicodeString(graphic.name)) return &graphic;
  return nullptr;
}

bool IsAnyOf(const QORUnicodeString& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names)
    if (name == QORUnicodeString(candidate)) return true;
  return false;
}

QORIValue_var AsValue(const QORIKnqParm_var& parameter) {
  return parameter ? As<QORIValue>(parameter) : QORIValue_var();
}

}  // namespace

QORZvKnqCellAsInstance::QORZvKnqCellAsInstance(QORCell_var cell, QORPathElement_var path)
    : cell_(std::move(cell)), path_(std::move(path)) {}

// The dimension picks the name to look up in the "Topology" package: 2 gives "QORFace". Without a
// cell or a dictionary the answer is empty, and GetAlias is then empty too.
QORIType_var QORZvKnqCellAsInstance::Type() {
  if (!cell_) return {};
  const short dimension = cell_->GetDimension();
  const char* name = dimension >= 0 && dimension <= 3 ? kTypeNames[dimension] : "";
  const auto dictionary = QORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return {};
  QORIType_var type;
  dictionary->FindTypeInPackage(QORUnicodeString(name), QORUnicodeString("Topology"), type, 0);
  return type;
}

QORISpecObject_var QORZvKnqCellAsInstance::Owner() const {
  const auto access = path_ ? As<QORIBRepAccess>(path_->Search(QORIBRepAccess::IID())) : QORIBRepAccess_var();
  if (!access) return {};
  // An access made on a feature's own result has no master: the feature is its owner.
  const QORISpecObject_var master = access->GetMasterFeature();
  return master ? master : access->GetFeature();
}

QORIVisProperties_var QORZvKnqCellAsInstance::PropertiesOwner() const {
  return path_ ? As<QORIVisProperties>(path_->Search(QORIVisProperties::IID())) : QORIVisProperties_var();
}

// The alias falls back in steps: empty without a type, the bare type name when the path or an
// owner with an alias is missing, and otherwise prefix plus owner's alias. With the default text,
// a face whose owner is called "Pad.1" reads "Face of Pad.1".
QORUnicodeString QORZvKnqCellAsInstance::GetAlias() {
  const QORIType_var type = Type();
  if (!type) return {};
  QORUnicodeString alias(type->Name().c_str());
  if (!cell_ || !path_) return alias;
  const auto named = As<QORIAlias>(Owner());
  if (!named) return alias;
  const QORUnicodeString featureName = named->GetAlias();
  const short dimension = cell_->GetDimension();
  if (dimension >= 0 && dimension <= 3)
    alias = QORMsgCatalog::BuildMessage("QORZvrKwdCellInstance", kPrefixes[dimension].key, nullptr, 0,
                                        QORUnicodeString(kPrefixes[dimension].text));
  return alias + featureName;
}

// The context element passed in is ignored, and the answer is S_OK even when the instance holds no
// path, so the result code does not tell whether `path` is set.
HRESULT QORZvKnqCellAsInstance::BuildPath(const QORPathElement*, QORPathElement_var& path) {
  path = path_;
  return S_OK;
}

QORIValue_var QORZvKnqCellAsInstance::ReadGraphic(const QORUnicodeString& name) const {
  const GraphicAttribute* graphic = GraphicNamed(name);
  const auto owner = PropertiesOwner();
  if (!graphic || !owner) return {};
  QORVisPropertiesValues values;
  // The result is not tested here. Each local below starts from a default (black, layer 0, shown,
  // pickable), which stands if the getter writes nothing.
  owner->GetPropertiesAtt(values, graphic->type, graphic->geometry, nullptr, 0);
  const auto factory = QORParmDictionary::GetVolatileFactory();
  switch (graphic->type) {
    case QORVPColor: {
      unsigned int red = 0, green = 0, blue = 0;
      values.GetColor(red, green, blue);
      QORUnicodeString text;
      QORKnqColorServices::RGBToString(red, green, blue, text);
      return AsValue(factory->CreateString(QORUnicodeString(), text));
    }
    case QORVPLayer: {
      int layer = 0;
      values.GetLayer(layer);
      return AsValue(factory->CreateInteger(QORUnicodeString(), layer));
    }
    case QORVPShow: {
      QORShowAttribut show = QORShowAttr;
      values.GetShow(show);
      // The permanent show attribute (2, which the host calls QORPermanentNoShowAttr) reads as shown.
      return AsValue(factory->CreateBoolean(QORUnicodeString(), show == QORShowAttr || show == QORPermanentNoShowAttr));
    }
    default:
      break;
  }
  // A pick attribute that cannot be read counts as pickable.
  QORPickAttribut pick = QORPickAttr;
  values.GetPick(pick);
  return AsValue(factory->CreateBoolean(QORUnicodeString(), pick == QORPickAttr));
}

QORIValue_var QORZvKnqCellAsInstance::ReadBRep() const {
  if (!path_) return {};
  // The walk sets an iteration position, so it runs on a clone and leaves the one in `path_`
  // alone. Unlike Owner, which searches the path, this takes a single step from the leaf and gives
  // an empty value if that object has no B-rep access.
  const QORPathElement_var walk = path_->Clone();
  walk->InitToLeafObject();
  const auto access = As<QORIBRepAccess>(walk->NextFatherObject());
  if (!access) return {};
  return AsValue(QORParmDictionary::GetVolatileFactory()->CreateObject(QORUnicodeString(), access));
}

// An empty value after the chain means "not answered here" and sends the name on to the base.
QORIValue_var QORZvKnqCellAsInstance::GetValue(const QORUnicodeString& name) {
  const auto factory = QORParmDictionary::GetVolatileFactory();
  QORIValue_var value;
  if (IsAnyOf(name, {"Name", "Id"}))
    value = AsValue(factory->CreateString(QORUnicodeString(), GetAlias()));
  else if (name == QORUnicodeString("Owner")) {
    // Without an owner `value` stays empty, so the base adapter is asked for "Owner" as well.
    if (const auto owner = Owner()) value = AsValue(factory->CreateObject(QORUnicodeString(), owner));
  } else if (GraphicNamed(name))
    value = ReadGraphic(name);
  else if (name == QORUnicodeString("BRep"))
    // The B-rep access object is the instance's own: the base is never asked for it.
    return ReadBRep();
  return value ? value : QORKnqInstanceAdapter::GetValue(name);
}

// Expects a name from the graphic table, which SetValue has checked before calling. It only
// prepares `values`: a value that cannot be converted returns its error before anything is written
// to the owner.
HRESULT QORZvKnqCellAsInstance::FillGraphic(const QORUnicodeString& name, const QORIValue_var& value,
                                            QORIVisProperties& owner, QORVisPropertiesValues& values) const {
  const GraphicAttribute* graphic = GraphicNamed(name);
  // The host's properties answer a failure for a property the cell does not carry yet: that is no reason
  // to refuse it a first value.
  owner.GetPropertiesAtt(values, graphic->type, graphic->geometry, nullptr, 0);
  switch (graphic->type) {
    case QORVPColor: {
      QORUnicodeString text;
      if (const HRESULT result = value->AsString(text); FAILED(result)) return result;
      unsigned int red = 0, green = 0, blue = 0;
      if (const HRESULT result = QORKnqColorServices::StringToRGB(text, red, green, blue); FAILED(result))
        return result;
      values.SetColor(red, green, blue, 0);
      return S_OK;
    }
    case QORVPLayer: {
      std::int64_t layer = 0;
      if (const HRESULT result = value->AsInteger(layer); FAILED(result)) return result;
      values.SetLayer(static_cast<int>(layer));
      return S_OK;
    }
    case QORVPShow: {
      bool shown = false;
      if (const HRESULT result = value->AsBoolean(shown); FAILED(result)) return result;
      values.SetShow(shown ? QORShowAttr : QORNoShowAttr);
      return S_OK;
    }
    // Only the pick attribute is left at this point; it is handled after the switch.
    default:
      break;
  }
  bool pickable = false;
  if (const HRESULT result = value->AsBoolean(pickable); FAILED(result)) return result;
  values.SetPick(pickable ? QORPickAttr : QORNoPickAttr);
  return S_OK;
}

HRESULT QORZvKnqCellAsInstance::SetValue(const QORUnicodeString& name, const QORIValue_var& value) {
  // Alias and owner are derived from the cell and its path, so they cannot be assigned. An empty
  // value is refused for all names, including those the base would handle.
  if (!value || IsAnyOf(name, {"Name", "Id", "Owner"})) return E_INVALIDARG;
  const GraphicAttribute* graphic = GraphicNamed(name);
  if (!graphic) return QORKnqInstanceAdapter::SetValue(name, value);
  if (!path_) return E_FAIL;
  const auto owner = PropertiesOwner();
  // The notifier is fetched before the write, so that no change is made which could not be
  // announced.
  const auto notifier = As<QORIZVNotifier>(path_->Search(QORIModelEvents::IID()));
  if (!owner || !notifier) return E_FAIL;
  QORVisPropertiesValues values;
  if (const HRESULT filled = FillGraphic(name, value, *owner, values); FAILED(filled)) return filled;
  // A write the owner refuses changed nothing: no one is told of it.
  if (const HRESULT written = owner->SetPropertiesAtt(values, graphic->type, graphic->geometry, 0, 0); FAILED(written))
    return written;
  if (graphic->type == QORVPShow) {
    bool shown = true;
    // The result needs no test: FillGraphic has already converted this same value to a boolean, or
    // the method would have returned.
    value->AsBoolean(shown);
    // The argument is a hide status, the reverse of the attribute: showing the cell passes 0,
    // hiding it passes 1.
    notifier->IChangeHideStatus(shown ? 0 : 1);
  } else {
    notifier->IAmModified(1);
  }
  AdviseAttributeChanged(name, value);
  return S_OK;
}
