#pragma once
// What a body or a geometrical set answers about its content: the objects that make up its result in a view,
// the features it contains, and the bodies and components that its boolean operations bring in.
//
// QORMfWfsToolRequest is a code extension of the late type "WFSTool"; QORMfPrtToolRequest and
// QORMfToolUserViewComponents of "MechanicalTool" and "HybridBody".

#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Runtime/QORMetaClass.h"

/// A geometrical set's results: its 3D elements shown in the 3D view, or the visible children of an
/// ordered set under the part.
class QORMfWfsToolRequest : public QORIBodyRequest, public QORIZviUseBodyContent {
  QOR_CLASS(QORMfWfsToolRequest);

 public:
  HRESULT GetResultsInView(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) override;
  HRESULT ListBodyContent(QORListValQORBaseUnknown_var& content) override;

 private:
  HRESULT OrderedSetResults(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results);
  void UnorderedSetResults(QORListValQORBaseUnknown_var& results);
};

/// A body's results: its result-out feature, then its sketches and the objects of user features that it
/// shows, or the results of the visible children of an ordered body.
class QORMfPrtToolRequest : public QORIBodyRequest, public QORIZviUseBodyContent {
  QOR_CLASS(QORMfPrtToolRequest);

 public:
  HRESULT GetResultsInView(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) override;
  HRESULT ListBodyContent(QORListValQORBaseUnknown_var& content) override;

 private:
  void UnorderedBodyResults(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results);
  HRESULT OrderedBodyResults(const QORUnicodeString& view, const QORISpecObject_var& resultOut,
                             QORListValQORBaseUnknown_var& results);
};

/// The bodies that a body's boolean operations bring in, and its components seen through them.
class QORMfToolUserViewComponents : public QORIUserViewComponents {
  QOR_CLASS(QORMfToolUserViewComponents);

 public:
  void ListViewComponents(const char* interfaceName, QORListValQORISpecObject_var& list) override;
  void ListOperatedBodies(QORListValQORISpecObject_var& list) override;
};
