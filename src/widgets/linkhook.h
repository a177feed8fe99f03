#pragma once

class QWidget;
class RichTextBox;

// Makes web addresses in the box work as links: they show in link style and a left
// button-down on one opens it in the default browser. Only http://, https:// and www.
// addresses count as links (www. opens over http). An address ends at any white space or
// Unicode separator; anything longer than MaxLinkLength characters, counting punctuation
// and brackets right after it, is not a link. Each box has its own hook, so several boxes
// can be hooked at once; hooking a box twice keeps one hook. Every mouse event still
// reaches the box, so a click on a link also moves the caret as usual.
void startLinkHook(RichTextBox *box, QWidget *owner);

// Removes the box's hook and its link style; a box without a hook is left alone.
void stopLinkHook(RichTextBox *box);

inline constexpr int MaxLinkLength = 1024;
