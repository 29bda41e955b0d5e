#pragma once
// The part's visualization services: which children of a body are shown, which parent a shown object has,
// which inputs disappear from the view.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

/// The build option flags of a visualization tree.
using QORZvrBuildRepMode = unsigned int;

class QORIZviServicesForVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviServicesForVisu);

 public:
  virtual HRESULT SetObject(QORBaseUnknown* object) = 0;
  virtual HRESULT SetBuildOption(int mode) = 0;
  virtual HRESULT GetVisuParent(const QORBaseUnknown* object, QORISpecObject*& parent, const QORUnicodeString& view,
                                QORPathElement* path) = 0;
  virtual HRESULT GetGraphicPropertiesParent(const QORBaseUnknown* object, QORISpecObject*& parent,
                                             const QORUnicodeString& view, QORPathElement* path) = 0;
  virtual HRESULT GetVisibleChildrenInLinearBody(const QORBaseUnknown_var& body,
                                                 QORListValQORBaseUnknown_var*& children, const QORUnicodeString& view,
                                                 QORListValQORBaseUnknown_var*& childrenToAdd,
                                                 QORListValQORBaseUnknown_var*& childrenToRemove,
                                                 const QORListValQORBaseUnknown_var& first,
                                                 const QORListValQORBaseUnknown_var& second,
                                                 const QORBaseUnknown_var& object) = 0;
  virtual HRESULT GetVisuChildren(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& children,
                                  const QORUnicodeString& view, int option) = 0;
  virtual HRESULT GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var& body,
                                                   QORListValQORBaseUnknown_var& children, const QORUnicodeString& view,
                                                   int option, int mode) = 0;
  virtual HRESULT FindInputsToRemoveFromVisualization(const QORBaseUnknown_var& feature,
                                                      QORListValQORBaseUnknown_var& inputs, int option) = 0;
  virtual HRESULT CheckCurrentInLinearBody(const QORBaseUnknown_var& object, QORBaseUnknown_var& current,
                                           const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var* objects,
                                           const QORUnicodeString& view) = 0;
  virtual HRESULT GetVisuAbsorption(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var*& absorbed) = 0;
  virtual HRESULT SelectCurrentBodyChildren(const QORBaseUnknown_var& body, const QORBaseUnknown_var& object,
                                            QORListValQORBaseUnknown_var* children, int option,
                                            const QORUnicodeString& view, unsigned char& selected) = 0;
};
using QORIZviServicesForVisu_var = QORHandle<QORIZviServicesForVisu>;

class QORZviServicesForVisuFactory {
 public:
  /// A new instance of the part's visualization services, with one reference for the caller; E_FAIL and
  /// null when no library brings them.
  static HRESULT CreateZvrServicesForVisuFactory(QORIZviServicesForVisu*& services);
};
