#pragma once
// The public replace operation of the modeler: an element, given by its path, is replaced by another in the
// features that point to it, in all of them or in those inside one element. A library that implements it
// registers the creatable class "QOREZviReplaceOperation".
//
//   operation->Init();
//   operation->SetReplacedElement(oldPath, 0);
//   operation->SetReplacingElement(newPath, nullptr, nullptr);
//   const HRESULT status = operation->Run();
//   operation->Reset();

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORPathElement.h"

class QORCommand;

class QORIZviReplaceOperation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviReplaceOperation);

 public:
  virtual HRESULT Init() = 0;
  /// The element to replace, the one the path designates; `special` non-zero takes the pointings of the
  /// second replace-inverse answer and replaces no sub-elements. E_FAIL when it designates none, or when an
  /// element is already set.
  virtual HRESULT SetReplacedElement(QORPathElement* path, int special) = 0;
  /// The replacing element's path; `hasReplacingElement` (when given) receives 1 when an element of the path
  /// can replace, `allChildrenReplaced` 1 when every sub-element has a counterpart.
  virtual HRESULT SetReplacingElement(QORPathElement* path, unsigned char* hasReplacingElement,
                                      unsigned char* allChildrenReplaced) = 0;
  /// Only the pointing elements inside `element` are re-pointed.
  virtual HRESULT RestrictToElement(const QORBaseUnknown_var& element) = 0;
  /// S_OK when the element and its sub-elements were replaced and no link had to be cut afterwards.
  virtual HRESULT Run() = 0;
  /// Hands the replace to the application's interactive command; always E_FAIL.
  virtual HRESULT LaunchValuation(QORCommand* fatherCommand) = 0;
  /// Lets go of the element to replace; a new one can then be set.
  virtual HRESULT Reset() = 0;
};
using QORIZviReplaceOperation_var = QORHandle<QORIZviReplaceOperation>;
