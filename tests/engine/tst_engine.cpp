#include "engine/programstate.h"

#include <QTest>

class TestEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void smoke()
    {
        ProgramState state;
        BeginNewTest(state);
        QCOMPARE(state.test.QuestionOrder.size(), std::size_t(54));
    }
};

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
