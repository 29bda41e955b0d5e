#pragma once
// Static entry points into the part's visualization services.

#include <memory>

#include "Host/Visualization/QORIZviServicesForVisu.h"

/// Each forwarder creates the visualization services, calls their operation of the same name with its
/// arguments, and returns its answer; E_FAIL when the services cannot be created.
class QORZvrToolForVisu {
 public:
  static HRESULT GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent, const QORUnicodeString& view,
                               QORPathElement* path);
  static HRESULT GetGraphicPropertiesParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                            const QORUnicodeString& view, QORPathElement* path);
  /// Gives the build-representation mode to the services before asking them.
  static HRESULT GetVisibleChildrenInLinearBody(
      const QORBaseUnknown_var& body, std::unique_ptr<QORListValQORBaseUnknown_var>& children,
      const QORUnicodeString& view, QORZvrBuildRepMode mode, std::unique_ptr<QORListValQORBaseUnknown_var>* solids,
      std::unique_ptr<QORListValQORBaseUnknown_var>* all, QORListValQORBaseUnknown_var* annotations,
      QORListValQORBaseUnknown_var* sketches, const QORBaseUnknown_var& current);
  static HRESULT GetVisuChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                                 const QORUnicodeString& view, int option);
  static HRESULT GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var& body,
                                                  QORListValQORBaseUnknown_var& children, const QORUnicodeString& view,
                                                  int option, int mode);
  static HRESULT FindInputsToRemoveFromVisualization(const QORBaseUnknown_var& feature,
                                                     QORListValQORBaseUnknown_var& inputs, int option);
  static HRESULT CheckCurrentInLinearBody(const QORBaseUnknown_var& object, QORBaseUnknown_var& current,
                                          const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var* objects,
                                          const QORUnicodeString& view);
  static HRESULT GetVisuAbsorption(const QORBaseUnknown_var& object,
                                   std::unique_ptr<QORListValQORBaseUnknown_var>& absorbed);
  static HRESULT SelectCurrentBodyChildren(const QORBaseUnknown_var& body, const QORBaseUnknown_var& object,
                                           QORListValQORBaseUnknown_var* children, int option,
                                           const QORUnicodeString& view, unsigned char& selected);
  /// Adds below the path's leaf the bodies that are not represented between the ordered geometrical set
  /// that is the father of the leaf and the hybrid body `tool` inside it, the highest first.
  static HRESULT FillPathElementWithNonRepresentedTool(const QORBaseUnknown_var& tool, QORPathElement& path);
};
