#pragma once
// The part container's factory of datum features: features whose result is the geometry handed in, a
// body with naming keys or a list of kernel geometries, instead of geometry computed from inputs.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORIDatumFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDatumFactory);

 public:
  /// A datum of the body whose i-th cell is named by the i-th key; E_FAIL when the counts differ or an
  /// error was raised, S_OK (with `feature` empty) when nothing was made.
  virtual HRESULT CreateDatum(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* keys,
                              QORISpecObject_var& feature) = 0;
  /// A datum of the body; S_OK only when one was made.
  virtual HRESULT CreateDatum(QORBody* body, QORISpecObject_var& feature) = 0;
  /// An import, in the part at `target`, of the element selected at `source` in another product, under the
  /// interface of the name `interfaceName`; null when the selection lies in the target's own product.
  /// `option` goes to the import factory unread. A creation mode of 1 imports with a link, 0 (or any value
  /// but 1 and -1) without, -1 as the settings say.
  virtual QORISpecObject_var CreateExternalReference(QORPathElement* target, QORPathElement* source,
                                                     const char* interfaceName, int* option, int creationMode) = 0;
  /// As above, the interface name chosen from what the source path holds; a target path that starts with a
  /// document collection also takes a selection of its own product.
  virtual QORISpecObject_var CreateExternalReference(QORPathElement* target, QORPathElement* source, int* option,
                                                     int creationMode) = 0;
  /// A datum of the geometries, placed in a tool of the part and up to date; a first element that already
  /// belongs to a feature may be replaced in the list by its copy.
  virtual QORISpecObject_var InstanciateDatum(const QORUnicodeString& name,
                                              QORListValQORBaseUnknown_var* geometries) = 0;
  virtual QORISpecObject_var InstanciateDatum(QORListValQORBaseUnknown_var* geometries) = 0;
};
using QORIDatumFactory_var = QORHandle<QORIDatumFactory>;

class QORIDatumFactoryProtected : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDatumFactoryProtected);

 public:
  /// One datum for each domain of the feature's result, in domain order, appended to `datums`.
  virtual HRESULT DatumifyDomains(const QORISpecObject_var& feature, QORListValQORISpecObject_var& datums) = 0;
  /// As CreateDatum, the body duplicated in the datumiser's mode.
  virtual HRESULT CreateDatumWithDupliMode(QORBody* body, QORISpecObject_var& feature) = 0;
};
using QORIDatumFactoryProtected_var = QORHandle<QORIDatumFactoryProtected>;

class QORIZviUseDatumFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseDatumFactory);

 public:
  virtual HRESULT CreateDatum(QORBody* body, QORListPtrQORCell* cells, QORListValQORUnicodeString* keys,
                              QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT CreateDatum(QORBody* body, QORIZviMechanicalFeature_var& feature) = 0;
};
using QORIZviUseDatumFactory_var = QORHandle<QORIZviUseDatumFactory>;
