<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>유럽중앙은행의 기준 환율과 공개 통화 API(fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>개발: Pellworth</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>환율: %1</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>환율 기록을 표시할 수 없습니다. 기록 창이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>통화 파일을 불러오지 못했습니다. 지금 최신 환율을 다운로드할까요?</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>인터넷 연결을 허용할까요?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>인터넷에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>인터넷에 연결하는 중 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>최신 환율을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>최신 환율을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>환율을 업데이트했습니다.</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>버전 %1을(를) 사용할 수 있습니다. 지금 웹 사이트를 열어 다운로드할까요?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>메뉴 표시줄</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결하는 중…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>다운로드하는 중…
받은 바이트: %1</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, 잘못된 금액</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>환율 기록에 %1의 환율이 없어 그래프를 그릴 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>환율 기록에 없음: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>마지막 업데이트: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1일 전</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>첫 번째 통화의 금액</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>두 번째 통화의 금액</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>세 번째 통화의 금액</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>첫 번째 통화</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>두 번째 통화</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>세 번째 통화</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>환산</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>통화 선택</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>입력 패널 기본 설정</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>업데이트 날짜: 2006년 12월 23일</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>자동 업데이트(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>환율 기록(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>사용자 지정 통화</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>통화:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>코드:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>환율:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>환율</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>사용자 지정 통화</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>사용자 지정 통화 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>사용자 지정 통화 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>사용자 지정 통화 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>%1 기준 환율</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 (%2 기준)</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – 환율 기록</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>%1까지의 환율</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>환율 기록 그래프</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>왼쪽/오른쪽 화살표 키로 마커를 하루씩 옮기고, Home 키와 End 키로 첫날과 마지막 날로 이동합니다</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>포인터가 가리키는 날의 환율</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>%1 환율 없음</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>코드, 이름 또는 국가 입력</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>“%1”: 일치하는 통화 없음</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>“%1”: 통화 1개</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>“%1”: 통화 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Tarvelo에서 열기</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 복사됨</translation>
    </message>
</context>
</TS>
