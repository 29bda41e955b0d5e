#pragma once
// The part's visualization services: which children of a body are shown, which parent a shown object has,
// which inputs disappear from the view, which body holds a feature and what a change of its properties
// reaches.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

/// The build option flags of a visualization tree.
using QORZvrBuildRepMode = unsigned int;

/// A list handed out is the caller's, in a std::unique_ptr that stays empty when there is nothing to list; a
/// list passed by reference is cleared first.
class QORIZviServicesForVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviServicesForVisu);

 public:
  /// Keeps the configuration with a reference, releasing the previous one.
  virtual HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) = 0;
  virtual HRESULT SetBuildRepMode(QORZvrBuildRepMode mode) = 0;
  /// The parent is empty for the part.
  virtual HRESULT GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent, const QORUnicodeString& view,
                                QORPathElement* path) = 0;
  virtual HRESULT GetGraphicPropertiesParent(const QORBaseUnknown* object, QORISpecObject_var& parent,
                                             const QORUnicodeString& view, QORPathElement* path) = 0;
  /// `solids` and `all` are asked for by a non-null pointer; `annotations` and `sketches` may be null.
  virtual HRESULT GetVisibleChildrenInLinearBody(
      const QORBaseUnknown_var& body, std::unique_ptr<QORListValQORBaseUnknown_var>& visible,
      const QORUnicodeString& view, std::unique_ptr<QORListValQORBaseUnknown_var>* solids,
      std::unique_ptr<QORListValQORBaseUnknown_var>* all, QORListValQORBaseUnknown_var* annotations,
      QORListValQORBaseUnknown_var* sketches, const QORBaseUnknown_var& current) = 0;
  virtual HRESULT GetVisibleChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                                     const QORUnicodeString& view, int directOnly) = 0;
  virtual HRESULT GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var& object,
                                                   QORListValQORBaseUnknown_var& children, const QORUnicodeString& view,
                                                   int plainChildren, int topLevel) = 0;
  virtual HRESULT FindInputsToRemoveFromVisualization(const QORBaseUnknown_var& object,
                                                      QORListValQORBaseUnknown_var& inputs, int mode) = 0;
  virtual HRESULT CheckCurrentInLinearBody(const QORBaseUnknown_var& current, QORBaseUnknown_var& visibleCurrent,
                                           const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var* visible,
                                           const QORUnicodeString& view) = 0;
  virtual HRESULT GetVisuAbsorption(const QORBaseUnknown_var& object,
                                    std::unique_ptr<QORListValQORBaseUnknown_var>& absorbed) = 0;
  virtual HRESULT SelectCurrentBodyChildren(const QORBaseUnknown_var& body, const QORBaseUnknown_var& current,
                                            QORListValQORBaseUnknown_var* children, int flag,
                                            const QORUnicodeString& view, unsigned char& canBeVisualized) = 0;
  /// The topmost shape body above the object; the path, when given, receives what lies between.
  virtual QORBaseUnknown_var GetTopShapeBodyAndPath(const QORBaseUnknown* object, QORPathElement* path) = 0;
  virtual HRESULT GetTopShapeBody(const QORBaseUnknown_var& object, QORBaseUnknown_var& top) = 0;
  /// The body (no ordered set) that holds the object; `operation`, when given, may receive the boolean
  /// operation that consumes it.
  virtual QORBaseUnknown_var GetShapeBody(const QORBaseUnknown* object, QORBaseUnknown_var* operation) = 0;
  virtual HRESULT ComputeVisualizedImpact(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& impacted,
                                          unsigned char flag, const QORUnicodeString& property) = 0;
  /// 0 nothing, 1 a solid body, 2 a shape body.
  virtual HRESULT WhichImpacts(const QORBaseUnknown_var& object, int& kind) = 0;
  virtual HRESULT GetAllSolidChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& solids) = 0;
  /// The path from the part down to the feature; `path` must be empty on entry.
  virtual HRESULT GetVisuPathElementToFeature(const QORBaseUnknown_var& feature, QORPathElement_var& path) = 0;
};
using QORIZviServicesForVisu_var = QORHandle<QORIZviServicesForVisu>;

class QORZviServicesForVisuFactory {
 public:
  /// A new instance of the part's visualization services; E_FAIL and an empty handle when no library brings
  /// them.
  static HRESULT CreateZvrServicesForVisuFactory(QORIZviServicesForVisu_var& services);
};
