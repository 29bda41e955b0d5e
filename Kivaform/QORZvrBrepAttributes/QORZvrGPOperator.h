#pragma once
// The graphic-property operator: the reader of the colours of faces and of the cells that features coloured,
// wherever the part keeps its colours (on naming nodes, or the legacy way).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORZvrUnGroupOperator;

/// Colour values by cell tag, each owned by the table.
using QORZvrGPValuesByTag = std::unordered_map<std::uint32_t, std::unique_ptr<QORVisPropertiesValues>>;

class QORZvrGPOperator {
 public:
  virtual ~QORZvrGPOperator();

  /// The operator for the object (a feature or a B-rep access): the caller deletes it. E_NOTIMPL for a null
  /// object or an output already set.
  static HRESULT GetGPOperator(QORBaseUnknown_var object, QORZvrGPOperator*& op);

  /// The colours that the operator knows of `faces`: `found` receives the coloured faces and `values` their
  /// colours by cell tag, and `faces` keeps those it found no colour for. `search` says whether the visual
  /// properties of the features should be asked for those (1) or not (0).
  virtual HRESULT GetColorOnFacesAndReturnNotFoundCells(QORISpecObject_var feature, QORListValQORBaseUnknown_var& faces,
                                                        QORListValQORBaseUnknown_var& found,
                                                        QORZvrGPValuesByTag& values, int priorityLevel,
                                                        unsigned char* search);
  /// Whether the colour and the opacity are the feature's defaults: both flags are set before anything else.
  virtual HRESULT IsDefaultGPLumo(const QORISpecObject_var& feature, unsigned int red, unsigned int green,
                                  unsigned int blue, unsigned int opacity, unsigned char& defaultColor,
                                  unsigned char& defaultOpacity);

  /// The first cell of each node that the feature itself coloured; `path`, when given, receives the nodes
  /// followed. `mirror` 1 follows a mirror's copies too.
  virtual HRESULT GetCellsToColor(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                                  QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject* path,
                                  unsigned char mirror);
  /// The cells that the nodes of the feature's scope become in the other feature's result, through the
  /// ungroup operator.
  virtual HRESULT GetCellsForColors(const QORISpecObject_var& feature, const QORISpecObject_var& other,
                                    QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup);
};
