// The graphic attributes of a part's kernel objects for an outside consumer: the walk that collects the
// geometry and feature results, the colours and layers of features, and the scene graph.

#include "Kivaform/QORZvrPrtCont/QOREPartExportVisProperties.h"

#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrPrtCont/QORZvRZLAttributeForVisu.h"

QOR_REGISTER(QOREPartExportVisProperties)
    .Kind(4)
    .Extends("QORPart", "QORShape")
    .Component("Kivaform")
    .Answers<QORIZviExportVisProperties>();

namespace {

/// The scene graph is read from the stored bytes, else computed.
constexpr int kStoredElseFresh = 16;
/// The search of GetGraphicAttributeFromSceneGraph through the whole tree.
constexpr int kWholeTree = 2;
/// The kernel objects whose geometry nodes are collected: bodies.
constexpr QORGeometryType kShownKind = QORGeometryType::Body;
/// The mode of FindFeature that reads a feature number as it is.
constexpr int kByNumber = 0;
/// The modes of FindFeature from a scope: the feature itself, or its B-rep feature in B-rep mode parts.
constexpr int kScopeFeature = 0;
constexpr int kScopeBRepFeature = 2;

}  // namespace

// The links put on the kernel objects point to nodes of this object's scene graph, so they are
// taken off before the members are destroyed.
QOREPartExportVisProperties::~QOREPartExportVisProperties() { RemoveLinks(); }

QORDocument* QOREPartExportVisProperties::Document() { return dynamic_cast<QORDocument*>(GetImpl(0)); }

// Without a document nothing is marked as taken, and the next call tries again. Once a document
// was there, the answer is kept even if it is empty.
QORGeoFactory* QOREPartExportVisProperties::Factory() {
  // Taken once: the document's geometry container is the factory of its kernel objects.
  if (!factoryTaken_)
    if (QORDocument* document = Document()) {
      factory_ = As<QORGeoFactory>(document->Container("RZLGeom"));
      factoryTaken_ = true;
    }
  return factory_.Get();
}

// The flag drops first and rises only after the walk, so after a failed call GetObjects and NodeOf
// refuse to answer instead of using an earlier result.
HRESULT QOREPartExportVisProperties::Init() {
  initialised_ = 0;
  // Links of an earlier walk point into the scene graph about to go.
  RemoveLinks();
  DestroySceneGraph();
  QORDocument* document = Document();
  if (!document) return E_FAIL;
  if (const auto access = As<QORIPLQVisuAccess>(document)) {
    const std::uint8_t* bytes = nullptr;
    std::uint32_t length = 0;
    if (SUCCEEDED(access->GetPLQ(0, bytes, length, kStoredElseFresh))) {
      // The bytes are copied before the buffer is given back. Whether reading worked is judged by
      // the scene graph itself, tested below.
      QORReadPlq(std::vector<std::uint8_t>(bytes, bytes + length), sceneGraph_);
      access->FreeBuffer();
    }
  }
  if (!sceneGraph_) return E_FAIL;
  // The list can be emptied only now, because RemoveLinks above needed it to find the objects of
  // the earlier walk.
  if (objects_) objects_->RemoveAll();
  held_.clear();
  Walk(sceneGraph_.Get());
  initialised_ = 1;
  return S_OK;
}

void QOREPartExportVisProperties::Walk(QOR3DRep* root) {
  // Depth first without recursion. The feature node met last stands for the childless nodes below it and
  // is forgotten at every geometry node and once a node's children are done.
  struct Frame {
    QOR3DRep* node;
    // The number of children already visited. Lists count from 1, so incrementing it first gives
    // the position of the next child.
    int next;
  };
  QOR3DRep* feature = nullptr;
  std::vector<Frame> open;
  auto visit = [&](QOR3DRep* node) {
    if (!node) return;
    if (node->GetKind() == QORRepKind::Geometry) {
      feature = nullptr;
      CollectGeometry(*node);
      return;
    }
    if (node->GetKind() == QORRepKind::Feature) feature = node;
    if (node->GetChildren().Size() != 0) {
      open.push_back({node, 0});
      return;
    }
    // A feature node with two plain childless nodes below it is collected once: the first child
    // uses it and clears it, so the second finds none. A feature node without children is not
    // collected at all.
    if (node->GetKind() != QORRepKind::Feature && feature) CollectFeatureResult(*feature);
    feature = nullptr;
  };
  visit(root);
  while (!open.empty()) {
    Frame& frame = open.back();
    const auto& children = frame.node->GetChildren();
    if (frame.next < children.Size()) {
      // The count is advanced before the visit, because the visit may push onto the stack and move
      // its frames, after which `frame` must not be used.
      QOR3DRep* child = children[++frame.next].Get();
      visit(child);
      continue;
    }
    open.pop_back();
    feature = nullptr;
  }
}

// Each body found is both listed and linked to its node, so that NodeOf can later start its search
// right there. Tag 0, an unknown tag and objects other than bodies are passed over.
void QOREPartExportVisProperties::CollectGeometry(QOR3DRep& node) {
  const std::uint32_t tag = node.GetRZLId();
  QORGeoFactory* factory = Factory();
  if (tag == 0 || !factory) return;
  const QORGeometry_var object = factory->FindObjectFromTag(static_cast<std::int32_t>(tag));
  if (!object || !object->IsATypeOf(kShownKind)) return;
  Append(object.Get());
  QORZvRZLAttributeForVisu::Register();
  auto link = std::make_unique<QORZvRZLAttributeForVisu>();
  link->SetNode(&node);
  object->PutAttribute(std::move(link));
}

// Goes from the number of the node to the feature, then to its scope in the naming graph, and
// takes the first object associated with it. No link is put on that object here, so without one
// from CollectGeometry NodeOf starts from the root for it.
void QOREPartExportVisProperties::CollectFeatureResult(const QOR3DRep& featureNode) {
  const std::uint32_t number = featureNode.GetRZLId();
  QORDocument* document = Document();
  if (number == 0 || !document) return;
  const auto context = As<QORINamingContext>(document->Container("QORPrtCont"));
  const auto feature = As<QORISpecObject>(QORMfBRepServices::FindFeature(number, context, kByNumber, 0));
  QORBrpScope* scope = feature ? QORMfGNServices::GetScope(feature, nullptr, 0) : nullptr;
  if (!scope || scope->GetNbAssociatedObjects() == 0) return;
  const QORBaseUnknown_var first = scope->GetAssociatedObject(1);
  if (auto* geometry = first ? dynamic_cast<QORGeometry*>(first->Identity()) : nullptr) Append(geometry);
}

// The first list is the one GetObjects hands out, while held_ holds the same objects for as long
// as they are listed, so the two are filled and cleared together.
void QOREPartExportVisProperties::Append(QORGeometry* object) {
  if (!objects_) objects_ = std::make_unique<QORListPtrQORGeometry>();
  objects_->Append(object);
  held_.emplace_back(object);
}

// The objects are found through the list, so this must run before the list is emptied and before
// the scene graph that the links point into is dropped.
void QOREPartExportVisProperties::RemoveLinks() {
  if (!objects_) return;
  for (QORGeometry* object : *objects_)
    if (object) object->ReleaseAttribute(QORZvRZLAttributeForVisu::kIdentifier);
}

void QOREPartExportVisProperties::DestroySceneGraph() { sceneGraph_ = nullptr; }

// The list still belongs to this object: the next Init refills it and Reset destroys it. The
// pointer is null, with S_OK, when no walk has collected anything.
HRESULT QOREPartExportVisProperties::GetObjects(const QORListPtrQORGeometry*& objects) {
  if (!initialised_) return E_FAIL;
  objects = objects_.get();
  return S_OK;
}

// The linked node is only a shorter way in; an object without a link is searched for from the
// root. Null comes back before Init has succeeded, and for a null object or one with tag 0, so
// callers may use the object once they have a node.
QOR3DRep* QOREPartExportVisProperties::NodeOf(QORGeometry* object) {
  if (!initialised_ || !object || object->GetTag() == 0) return nullptr;
  QOR3DRep* node = sceneGraph_.Get();
  if (objects_)
    if (auto* link =
            dynamic_cast<QORZvRZLAttributeForVisu*>(object->GetAttribute(QORZvRZLAttributeForVisu::kIdentifier)))
      if (link->GetNode()) node = link->GetNode();
  return node;
}

HRESULT QOREPartExportVisProperties::GetSceneGraphAttributes(QORGeometry* object, int& hidden, QOR3DRep*& found,
                                                             QOR3DRep*& feature) {
  QOR3DRep* node = NodeOf(object);
  if (!node) return E_FAIL;
  // The attributes are needed only to make the call and are dropped; the caller gets the hidden
  // state and the two nodes.
  QORGraphicAttributeSet attributes;
  return GetGraphicAttributeFromSceneGraph(object->GetTag(), kWholeTree, node, attributes, hidden, found, feature);
}

HRESULT QOREPartExportVisProperties::GetGraphicAttributes(QORGeometry* object, std::uint32_t& layer,
                                                          QORGraphicAttributeSet& attributes, int& hidden,
                                                          QOR3DRep*& found, QOR3DRep*& feature) {
  QOR3DRep* node = NodeOf(object);
  if (!node) return E_FAIL;
  const HRESULT status =
      GetGraphicAttributeFromSceneGraph(object->GetTag(), kWholeTree, node, attributes, hidden, found, feature);
  // Colour and layer come from the feature that made the object, not from the scene graph, whose
  // colour is overwritten here. Opaque white and layer 0 stand when the feature or its property is
  // missing. They are filled in even if the search failed, whose status is what the caller
  // receives.
  layer = 0;
  attributes.SetColor(255, 255, 255, 255);
  const QORISpecObject_var maker = FindFeatureOf(Document(), object);
  std::uint8_t red = 0, green = 0, blue = 0;
  if (ReadFeatureColor(maker, red, green, blue)) attributes.SetColor(red, green, blue, 255);
  ReadFeatureLayer(maker, layer);
  return status;
}

// The links go first, while both the object list and the nodes still exist. Afterwards the getters
// fail until Init is called again; the factory stays known.
HRESULT QOREPartExportVisProperties::Reset() {
  initialised_ = 0;
  RemoveLinks();
  objects_.reset();
  held_.clear();
  DestroySceneGraph();
  return S_OK;
}

// Goes backwards from the geometry through the naming graph of the B-rep container to the scope
// that owns it, then to its feature. A missing step gives an empty handle, which both readers
// below accept.
QORISpecObject_var QOREPartExportVisProperties::FindFeatureOf(QORDocument* document, QORGeometry* object) {
  if (!document || !object) return {};
  const auto brep = As<QORIContainer>(document->Container("QORMFBRP"));
  QORBrpGraph* graph = brep ? QORMfFindBrpGraph(brep) : nullptr;
  QORBrpScope* scope = graph ? graph->FindScopeAssociatedTo(object) : nullptr;
  if (!scope) return {};
  const int mode = QORUILevelManager::BRepModePart() ? kScopeBRepFeature : kScopeFeature;
  return As<QORISpecObject>(QORMfBRepServices::FindFeature(scope, mode));
}

// The three outputs are written only once everything has been read, so the caller's values survive
// a failure. GetColor answers 0 when it has a colour.
bool QOREPartExportVisProperties::ReadFeatureColor(const QORISpecObject_var& feature, std::uint8_t& red,
                                                   std::uint8_t& green, std::uint8_t& blue) {
  const auto properties = feature ? As<QORIVisProperties>(feature.Get()) : QORIVisProperties_var();
  if (!properties) return false;
  QORPathElement_var path;
  if (properties->GetPath(path) == E_FAIL) return false;
  QORVisPropertiesValues values;
  unsigned int r = 0, g = 0, b = 0;
  if (FAILED(properties->GetPropertiesAtt(values, QORVPColor, QORVPGlobalType, path.Get())) ||
      values.GetColor(r, g, b) != 0)
    return false;
  red = static_cast<std::uint8_t>(r);
  green = static_cast<std::uint8_t>(g);
  blue = static_cast<std::uint8_t>(b);
  return true;
}

// As with the colour, the output is touched only on success, which lets the caller's layer 0
// stand. The layer is asked for without a path.
bool QOREPartExportVisProperties::ReadFeatureLayer(const QORISpecObject_var& feature, std::uint32_t& layer) {
  const auto properties = feature ? As<QORIVisProperties>(feature.Get()) : QORIVisProperties_var();
  if (!properties) return false;
  QORVisPropertiesValues values;
  int read = 0;
  if (FAILED(properties->GetPropertiesAtt(values, QORVPLayer, QORVPGlobalType)) || values.GetLayer(read) != 0)
    return false;
  layer = static_cast<std::uint32_t>(read);
  return true;
}
