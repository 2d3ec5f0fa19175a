#pragma once
// The test as data: its title, texts and bank of questions, read from one file (its
// schema in assets/tests/README.md), and the one rule every answer click follows.
// Entry k lives on its own panel: a question label, four answer labels (answer j begins
// with "j. ") and illustrations, each drawn unscaled in its frame. Their component names
// are made from the entry's place in the bank, so that no test file can name one twice.

#include "screen/context.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <map>
#include <stdexcept>
#include <vector>

namespace quiz {

struct Answer {
    QByteArray label;    // the component's name
    QByteArray caption;  // UTF-8, "\r\n" between lines
    int top = 0;
    QSize size;  // design size; the label fits itself to its caption
};

struct Illustration {
    QByteArray name;     // the component's name
    QByteArray picture;  // the picture's name in the test's picture folder
    QRect frame;
};

// Where the pictures stand among the panel's children, back to front.
enum class PictureOrder { AfterAnswers, AfterQuestion, BeforeQuestion };

struct Entry {
    int number = 0;  // its place in the bank, 1 first
    QByteArray panel;  // the component names of the panel and the question label

    QString topic;  // what it asks about, in a few words, for the teacher
    QByteArray questionLabel;
    QByteArray question;
    QRect questionAt;  // top-left, and design size
    std::array<Answer, 4> answers;
    int right = 0;  // 1..4
    std::vector<Illustration> pictures;
    PictureOrder order = PictureOrder::AfterAnswers;
};

constexpr int kAnswerLeft = 40;
// Every question panel: where it lies on the window and its size.
constexpr QPoint kPanelAt{250, 0};
constexpr QSize kPanelSize{761, 545};

// A grade of the results screen, given from a share of the questions asked on.
struct Grade {
    int fromPercent = 0;
    QString word;                  // the grade in a few words, for the journal page
    std::array<QString, 3> lines;  // the verdict, lbl100 to lbl102; "%1" stands for the first name
};

// The results screen has a mascot and a bubble for each of four grades.
constexpr size_t kGrades = 4;

struct Test {
    QString title;
    QString journalTitle;  // what the teacher's journal page calls the test
    QByteArray pictures;  // the picture folder of the illustrations, UTF-8
    int questionsPerTest = 0;
    std::array<Grade, kGrades> grades;  // the worst first
    // Captions by window and component, UTF-8 as laid out: they replace the tables' own.
    std::map<QString, std::map<QString, QByteArray>> texts;
    std::vector<Entry> entries;
};

// A test file that cannot be read or breaks a rule of its schema.
class TestFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a test file and checks it; throws TestFileError naming the file and every fault.
Test loadTest(const QString& path);
// Throws TestFileError for a malformed file, or one with a key the schema does not know.
Test parseTest(const QByteArray& json);
// The rules a sound test keeps, one line per fault, each naming its entry; empty when sound.
QStringList checkTest(const Test& test);

// The test this program runs: the one given to useTest, else the compiled-in one, read on
// first use. A test is chosen before any window is built and stays for the program's run.
const Test& test();
const Test& compiledInTest();
void useTest(Test t);
// The file test() reads on first use, when none was given, in place of the compiled-in
// test: the tests' own test, chosen before the application is made.
void useTestFileByDefault(const QString& path);
const std::vector<Entry>& bank();
const Entry& entry(int k);  // k = 1..bank().size()

// The components of the bank's panels, in back-to-front order within each panel.
void addBankComponents(kit::Description& d);

// The component names of entry k: its panel, question, answer j and picture n.
QByteArray panelName(int k);
QByteArray questionLabelName(int k);
QByteArray answerLabelName(int k, int j);
QByteArray pictureComponentName(int k, int n);

// Entry k's components on the window.
struct EntryUi {
    kit::Panel* panel;
    kit::Label* question;
    std::array<kit::Label*, 4> answers;
};

// The bank's components and the window's that an answer click touches, found once the
// window is built.
struct BankUi {
    void resolve(const kit::Form& w);
    const EntryUi& entry(int k) const { return entries.at(size_t(k - 1)); }

    std::vector<EntryUi> entries;  // entry k at k - 1
    kit::Panel* pnl_yes = nullptr;
    kit::Panel* pnl_no = nullptr;
    kit::Label* lbl_yes = nullptr;
    kit::Label* lbl_no = nullptr;
    kit::Button* btn1 = nullptr;
    kit::Panel* pnl_wait = nullptr;
    kit::Label* lbl104 = nullptr;
};

// A click on answer j of entry k: the four answers grey, the verdict and its mascot show,
// "Следующий вопрос" appears, a right answer counts; the verdict's sound comes last.
void answerClick(const screen::Context& c, const BankUi& ui, int k, int j);

}  // namespace quiz
