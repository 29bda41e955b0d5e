#pragma once
// The graphic attributes that the kernel objects of a part had on screen, for a consumer that shows the
// part without its features: read back from the part's tessellated scene graph, whose geometry nodes carry
// the persistent tags of the objects they show, and combined with the colour and layer of the feature that
// made each object.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviExportVisProperties.h"

class QOREPartExportVisProperties : public QORIZviExportVisProperties {
  QOR_CLASS(QOREPartExportVisProperties);

 public:
  ~QOREPartExportVisProperties() override;

  HRESULT Init() override;
  HRESULT GetObjects(const QORListPtrQORGeometry*& objects) override;
  HRESULT GetSceneGraphAttributes(QORGeometry* object, int& hidden, QOR3DRep*& found, QOR3DRep*& feature) override;
  HRESULT GetGraphicAttributes(QORGeometry* object, std::uint32_t& layer, QORGraphicAttributeSet& attributes,
                               int& hidden, QOR3DRep*& found, QOR3DRep*& feature) override;
  HRESULT Reset() override;

  /// The feature that made the kernel object, through the naming graph of the document; null when a link
  /// is missing.
  static QORISpecObject_var FindFeatureOf(QORDocument* document, QORGeometry* object);
  /// The feature's colour, read for its path, and its layer; false for each one it does not give.
  static bool ReadFeatureColor(const QORISpecObject_var& feature, std::uint8_t& red, std::uint8_t& green,
                               std::uint8_t& blue);
  static bool ReadFeatureLayer(const QORISpecObject_var& feature, std::uint32_t& layer);

 private:
  QORDocument* Document();
  QORGeoFactory* Factory();
  /// Collects the kernel objects the scene graph shows.
  void Walk(QOR3DRep* root);
  void CollectGeometry(QOR3DRep& node);
  void CollectFeatureResult(const QOR3DRep& featureNode);
  void Append(QORGeometry* object);
  /// Takes the scene-graph links off the listed objects: they point into the scene graph.
  void RemoveLinks();
  void DestroySceneGraph();
  /// The node that shows the object: its linked node, else the whole scene graph.
  QOR3DRep* NodeOf(QORGeometry* object);

  std::int32_t initialised_ = 0;
  QORGeoFactory_var factory_;
  bool factoryTaken_ = false;
  QOR3DRep_var sceneGraph_;
  std::unique_ptr<QORListPtrQORGeometry> objects_;
  /// The listed objects, held: the list and the links on them stay valid while they are listed.
  std::vector<QORGeometry_var> held_;
};
