#include "engine/questionbank.h"

#include <array>

namespace {

struct Question
{
    const char16_t *text;
    bool keyedYes;
};

// Questions 1 to 54, bank index = number - 1.
constexpr std::array<Question, QuestionCount> Bank{{
    {u"Are you a perfectionist?", true},
    {u"Do you hate socializing?", false},
    {u"Do you trust people easily?", false},
    {u"Do you have good organizational skills?", true},
    {u"Are you ready to take risks?", false},
    {u"Do you have faith in your abilities?", true},
    {u"Do you love people and helping them?", true},
    {u"Do you expect returns from others for your help?", false},
    {u"Do you crave for freedom?", true},
    {u"Do you have pride in yourself in being needed?", true},
    {u"Do you ditch your friends?", false},
    {u"Are you very emotionally related with people around you?", true},
    {u"Do you accept failures easily?", false},
    {u"Are you a workaholic?", true},
    {u"Do you believe that your achievements represent you personality?", true},
    {u"Do you allow others to dominate you?", false},
    {u"Do you let your emotions control your work?", false},
    {u"Do you believe there is a need to keep changing your image with your role?", true},
    {u"Do you feel something is missing in your life?", true},
    {u"Do you believe that true love doesn't exist?", false},
    {u"Are you emotionally sensitive?", true},
    {u"Do you have your own originality?", true},
    {u"Do you easily give up when you face obstacles in a relationship?", false},
    {u"Would you share even the most personal information and feelings with your romantic partner?",
     true},
    {u"Do you like mingling with people?", false},
    {u"Do you have good perception skills?", true},
    {u"Do you possess the fear of being overwhelmed by the world?", true},
    {u"Is your religious faith unimportant to you?", false},
    {u"Are you good at analyzing situations?", true},
    {u"Are you knowledgeable and have social awareness?", true},
    {u"Do you delay in taking action and only keep thinking?", true},
    {u"Do you take betrayal easily?", false},
    {u"Do you feel insecure?", true},
    {u"Are you a decisive by nature?", false},
    {u"Are you well behaved and obedient?", true},
    {u"Can you face others' anger?", false},
    {u"Can you manage multiple tasks at the same time?", true},
    {u"Are you pessimistic?", false},
    {u"Do you like entertaining people?", true},
    {u"Do you believe in confrontations?", false},
    {u"Do you often get frustrated?", true},
    {u"Do you lack spontaneity?", false},
    {u"Do you like the power of controlling others?", true},
    {u"Are you a master of your trade?", false},
    {u"Do you fail to understand emotional and softer needs?", true},
    {u"Are you very aggressive?", true},
    {u"Do you tolerate humiliation?", false},
    {u"Do you like to be popular and portray a very loud image?", true},
    {u"Do you fear getting separated from my beloved ones?", true},
    {u"Are you very nervous by nature?", false},
    {u"Do you bond well with people?", true},
    {u"Do you find it difficult to say no?", true},
    {u"Are you a quick decision maker?", true},
    {u"Do you feel stubbornness increases rather than solve problems?", false},
}};

} // namespace

namespace QuestionBank {

QString questionText(int bankIndex)
{
    return QString::fromUtf16(Bank[bankIndex].text);
}

QString keyedAnswer(int bankIndex)
{
    return (Bank[bankIndex].keyedYes ? AnswerYes : AnswerNo).toString();
}

} // namespace QuestionBank
