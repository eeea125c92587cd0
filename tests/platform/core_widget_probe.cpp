// Must not compile: the rule libraries link Qt Core only.
#include <QWidget>
int probe() { return sizeof(QWidget); }
