#pragma once
// The graphic-property operator: the reader of the colours of faces and of the cells that features coloured,
// wherever the part keeps its colours. GetGPOperator hands out the node-based operator for a part whose
// colours live on naming nodes, the legacy per-face operator otherwise. The base answers E_NOTIMPL.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORZvrUnGroupOperator;

/// Colour values by cell tag, each owned by the table.
using QORZvrGPValuesByTag = std::unordered_map<std::uint32_t, std::unique_ptr<QORVisPropertiesValues>>;
/// Colour values in step with a list of cells, each owned by the list.
using QORRawCollPV = std::vector<std::unique_ptr<QORVisPropertiesValues>>;

class QORZvrGPOperator {
 public:
  virtual ~QORZvrGPOperator();

  /// The operator for the object (a feature or a B-rep access), owned by the caller. E_NOTIMPL for a null
  /// object, an output already set, or an object without feature.
  static HRESULT GetGPOperator(QORBaseUnknown_var object, std::unique_ptr<QORZvrGPOperator>& op);

  /// The colour and opacity of each face, in the order of the faces; -1 in the four lists where none was
  /// found.
  virtual HRESULT GetColorOnFaces(QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                                  QORRawCollint& blue, QORRawCollint& opacity);
  /// The colours that the operator knows of `faces`: `found` receives the coloured faces and `values` their
  /// colours by cell tag, and `faces` keeps those it found no colour for. `search` says whether the visual
  /// properties of the features should be asked for those (1) or not (0).
  virtual HRESULT GetColorOnFacesAndReturnNotFoundCells(QORISpecObject_var feature, QORListValQORBaseUnknown_var& faces,
                                                        QORListValQORBaseUnknown_var& found,
                                                        QORZvrGPValuesByTag& values, int priorityLevel,
                                                        unsigned char* search);
  /// The colours on the nodes of an import feature carried to the cells of the result feature.
  virtual HRESULT GetLumoColorsOnNodes(const QORISpecObject_var& import, const QORISpecObject_var& result,
                                       QORListValQORBaseUnknown_var& cells, std::unique_ptr<QORRawCollPV>& values,
                                       unsigned char& flag, QORZvrUnGroupOperator* ungroup);
  /// The first cell of each node that the feature itself coloured; `path`, when given, receives the nodes
  /// followed. `mirror` 1 follows a mirror's copies too.
  virtual HRESULT GetCellsToColor(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                                  QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject* path,
                                  unsigned char mirror);
  /// The cells that the nodes of the feature's scope become in the other feature's result, through the
  /// ungroup operator.
  virtual HRESULT GetCellsForColors(const QORISpecObject_var& feature, const QORISpecObject_var& other,
                                    QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup);
  /// Whether the colour and the opacity are the feature's defaults: both flags are set before anything else.
  virtual HRESULT IsDefaultGPLumo(const QORISpecObject_var& feature, unsigned int red, unsigned int green,
                                  unsigned int blue, unsigned int opacity, unsigned char& defaultColor,
                                  unsigned char& defaultOpacity);
  /// The face that covers a face of a solid.
  virtual HRESULT GetBRepForCovering(QORIBRepAccess_var face, QORIVisProperties*& properties, int geometryType,
                                     unsigned char force, QORIBRepAccess_var& covering);
  /// The colours of the import's nodes, carried to the cells of the result; cells and values grow in step.
  virtual HRESULT GetColorFromBRepAttributes(QORISpecObject_var& import, QORISpecObject_var& result,
                                             QORListValQORBaseUnknown_var& cells, std::unique_ptr<QORRawCollPV>* values,
                                             QORZvrUnGroupOperator* ungroup);
  /// Replaces the cells by the faces found in the target feature for a B-rep feature whose reference failed.
  virtual HRESULT SolveBrepFeatureIfFailed(QORISpecObject* target, QORIMfBRep_var& brep, QORListPtrQORCell& cells);
};
