#pragma once

// A small registered document for the tests of documents and the file handler.

#include "nlib/core/TNLListNode.h"

#include <QString>

namespace apptest {

/// One note of a sample document.
class TSampleNote : public nlib::TNLNode {
    NL_OBJECT(TSampleNote, nlib::TNLNode)
public:
    using nlib::TNLNode::TNLNode;
    QString Text;
};

/// The sample document: a text and a list of notes; counts its set-ups.
class TSampleDoc : public nlib::TNLListNode<TSampleNote> {
    NL_OBJECT(TSampleDoc, nlib::TNLListNode<TSampleNote>)
public:
    using nlib::TNLListNode<TSampleNote>::TNLListNode;
    void Setup() override { ++Setups; }
    /// Sets Text inside one change bracket.
    void Edit(const QString& text)
    {
        BeginUpdate();
        Text = text;
        EndUpdate();
    }
    QString Text;
    int Setups = 0;
};

} // namespace apptest
